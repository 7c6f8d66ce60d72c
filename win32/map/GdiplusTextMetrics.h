#pragma once
// The map's labels measured with the font the GDI+ canvas draws them in.

#include "geo/TextMetrics.h"

namespace quelvo::win32 {

class GdiplusTextMetrics final : public geo::TextMetrics {
public:
    geo::TextExtent measure(std::string_view utf8, int fontPixels) const override;
};

} // namespace quelvo::win32
