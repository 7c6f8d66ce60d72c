#pragma once
// Whether a pixel read back has a colour the chart draws, allowing for the antialiased edges
// of what GDI+ draws.

#include "win32/map/GdiplusHeaders.h"

#include <cstdlib>

namespace quelvo::testing {

inline bool Near(COLORREF pixel, const Gdiplus::Color& color) {
    constexpr int tolerance = 40;
    return std::abs(GetRValue(pixel) - color.GetR()) <= tolerance &&
           std::abs(GetGValue(pixel) - color.GetG()) <= tolerance &&
           std::abs(GetBValue(pixel) - color.GetB()) <= tolerance;
}

} // namespace quelvo::testing
