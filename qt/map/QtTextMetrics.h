#pragma once
// The map's labels measured with the font the canvas draws them in: the application's font
// at the label's pixel size.

#include "geo/TextMetrics.h"

namespace quelvo::qt {

class QtTextMetrics final : public geo::TextMetrics {
public:
    geo::TextExtent measure(std::string_view utf8, int fontPixels) const override;
};

} // namespace quelvo::qt
