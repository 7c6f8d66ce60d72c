#pragma once
// Dialog templates are laid out in dialog units; on this platform a unit is 1.5 pixels in
// both directions (the dialog font's base units at 96 dpi).

#include "dialog/DialogTemplate.h"

#include <QRect>

namespace quelvo::qt {

// Pixels per dialog unit, as a fraction.
inline constexpr int pixelsPerUnitNumerator = 3;
inline constexpr int pixelsPerUnitDenominator = 2;

// Half a pixel rounds up, as the platform's MulDiv does for the non-negative template values.
inline constexpr int DialogUnitsToPixels(int units) {
    return (units * pixelsPerUnitNumerator + pixelsPerUnitDenominator / 2) /
           pixelsPerUnitDenominator;
}

// A template rectangle (left, top, width, height in dialog units) in pixels; a template's
// size is one at 0, 0.
inline QRect DialogRect(const dialog::Rect& rect) {
    return QRect(DialogUnitsToPixels(rect.left), DialogUnitsToPixels(rect.top),
                 DialogUnitsToPixels(rect.width), DialogUnitsToPixels(rect.height));
}

} // namespace quelvo::qt
