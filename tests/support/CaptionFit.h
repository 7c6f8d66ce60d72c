#pragma once
// Whether a text fits the Qt control that shows it, in the control's font: a label's text
// within the lines its box holds, a button's caption beside its frame or indicator.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace quelvo::test {

// What a caption needs beside its text: a button's frame, a radio's or check box's indicator
// with its gap, as the style draws them.
inline int CaptionRoom(const QWidget& widget) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    const QStyle& style = *widget.style();
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return style.pixelMetric(QStyle::PM_ButtonMargin, &option, &widget) * 2;
    }
    const auto indicator = qobject_cast<const QRadioButton*>(&widget) != nullptr
                               ? QStyle::PM_ExclusiveIndicatorWidth
                               : QStyle::PM_IndicatorWidth;
    return style.pixelMetric(indicator, &option, &widget) +
           style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &widget);
}

// Labels and buttons; any other control takes no caption to measure.
inline bool TextFits(const QWidget& widget, const QString& text) {
    const QFontMetrics metrics(widget.font());
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        // A box of about one line's height holds one line: a Japanese face's line is a little
        // taller than the template's ten units.
        const int line = metrics.lineSpacing();
        const int lines = std::max(1, (widget.height() + line / 2) / line);
        const QRect needed = metrics.boundingRect(QRect(0, 0, widget.width(), lines * line * 4),
                                                  Qt::TextWordWrap, text);
        return (needed.height() + line / 2) / line <= lines && needed.width() <= widget.width();
    }
    if (qobject_cast<const QAbstractButton*>(&widget) != nullptr) {
        return std::ranges::all_of(text.split(QLatin1Char('\n')), [&](const QString& line) {
            return metrics.horizontalAdvance(line) + CaptionRoom(widget) <= widget.width();
        });
    }
    return true;
}

} // namespace quelvo::test
