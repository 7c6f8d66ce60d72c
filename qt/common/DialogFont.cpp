#include "qt/common/DialogFont.h"

#include "dialog/MainTemplate.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace quelvo::qt {

namespace {

// The template's 9 points at 96 dpi, and the smallest size still read at a glance.
constexpr int templateFontPixels = 12;
constexpr int smallestFontPixels = 9;
// A line edit keeps 2 pixels free on either side of its text.
constexpr int lineEditTextMargins = 4;

} // namespace

QFont DialogFont() {
    // Latin glyphs from the narrow face; what it lacks comes from the families after it.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("VL Gothic"), QStringLiteral("Noto Sans")});
    font.setStyleHint(QFont::SansSerif);
    const auto direction = std::ranges::find(dialog::mainDialogControls, dialog::mainId::direction,
                                             &dialog::Control::id);
    const int room = DialogRect(direction->rect).width() - lineEditTextMargins;
    const QString longest = ToQString(longestDirectionText);
    for (int pixels = templateFontPixels; pixels >= smallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(longest) <= room) {
            break;
        }
    }
    return font;
}

} // namespace quelvo::qt
