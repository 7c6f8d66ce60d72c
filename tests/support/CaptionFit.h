#pragma once
// Whether a text fits the Qt control that shows it, in the control's font: a label's text on
// its one line or within the lines its box holds, a button's caption beside its frame or
// indicator, a group's title within its frame, an edit's hint within its text area. A misfit
// says what it needs and what it has, in pixels.

#include "tests/support/CaptionCases.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace quelvo::test {

// The caption each kind of widget shows: a label's text, a button's or group's caption, an
// edit's or editable combo box's hint; nothing for the others.
inline QString CaptionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->placeholderText();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&widget); box && box->isEditable()) {
        return box->lineEdit()->placeholderText();
    }
    return {};
}

// Where a button draws its caption, as the style draws it: a push button's contents within
// its frame, or what lies beside a radio's or check box's indicator and its gap.
inline QSize CaptionArea(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        return style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
    }
    const auto indicator = qobject_cast<const QRadioButton*>(&button) != nullptr
                               ? QStyle::PM_ExclusiveIndicatorWidth
                               : QStyle::PM_IndicatorWidth;
    return {button.width() - style.pixelMetric(indicator, &option, &button) -
                style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &button),
            button.height()};
}

// The width drawn on one line: to the last glyph's ink, as nothing past it is cut off.
inline int OneLineWidth(const QFontMetrics& metrics, const QString& text) {
    const int width = metrics.horizontalAdvance(text);
    return text.isEmpty() ? width : width - std::max(0, metrics.rightBearing(text.back()));
}

// A box under two lines high holds one line; a taller one holds its text word-wrapped.
inline ::testing::AssertionResult LabelFits(const QLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    if (box.height() < 2 * metrics.lineSpacing()) {
        if (text.contains(QLatin1Char('\n'))) {
            return ::testing::AssertionFailure() << "has several lines for a box of one";
        }
        return Within(OneLineWidth(metrics, text), box.width(), "across on one line");
    }
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), box.height() * 4), Qt::TextWordWrap, text);
    if (auto across = Within(needed.width(), box.width(), "across"); !across) {
        return across;
    }
    return Within(needed.height(), box.height(), "down, word-wrapped");
}

// Each line of the caption on one line where the button draws it; a caption of several lines
// within its height.
inline ::testing::AssertionResult ButtonFits(const QAbstractButton& button, const QString& text) {
    const QFontMetrics metrics(button.font());
    const QSize area = CaptionArea(button);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (auto across = Within(OneLineWidth(metrics, line), area.width(), "across"); !across) {
            return across;
        }
    }
    if (lines.size() == 1) {
        return ::testing::AssertionSuccess();
    }
    return Within(int(lines.size()) * metrics.lineSpacing(), area.height(), "down");
}

// The title as far from the frame's right edge as the style puts it from its left.
inline ::testing::AssertionResult TitleFits(const QGroupBox& group, const QString& text) {
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = text;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    return Within(title.right() + 1 + title.left(), group.width(), "across");
}

// An edit's hint within its text area: the style's contents less the edit's own margins.
inline ::testing::AssertionResult HintFits(const QLineEdit& edit, const QString& text) {
    // QLineEdit keeps 2 pixels free on either side of its text.
    constexpr int textMargins = 4;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return Within(OneLineWidth(QFontMetrics(edit.font()), text), contents.width() - textMargins,
                  "across");
}

// Labels, buttons, group boxes and edits; any other control takes no caption to measure.
inline ::testing::AssertionResult TextFits(const QWidget& widget, const QString& text) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return LabelFits(*label, text);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return ButtonFits(*button, text);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return TitleFits(*group, text);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return HintFits(*edit, text);
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&widget); box && box->isEditable()) {
        return HintFits(*box->lineEdit(), text);
    }
    return ::testing::AssertionSuccess();
}

} // namespace quelvo::test
