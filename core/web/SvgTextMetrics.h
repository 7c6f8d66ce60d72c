#pragma once
// How large the map's labels come out in a browser, which measures them only once it draws
// them: an estimate from the characters, wide for CJK and the like, so that labels laid out
// for the page keep clear of each other in any of the usual sans-serif fonts.

#include "geo/TextMetrics.h"

namespace quelvo::web {

class SvgTextMetrics final : public geo::TextMetrics {
public:
    geo::TextExtent measure(std::string_view utf8, int fontPixels) const override;
};

} // namespace quelvo::web
