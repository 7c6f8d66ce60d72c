#pragma once
// Text extents without a font, for tests that lay out a map: proportional to the font size,
// Latin letters narrower than the rest.

#include "geo/TextMetrics.h"

namespace quelvo::test {

class ProportionalTextMetrics final : public geo::TextMetrics {
public:
    geo::TextExtent measure(std::string_view utf8, int px) const override {
        double width = 0;
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                width += 0.6 * px;
            } else if (byte >= 0xC0) {
                width += 1.0 * px; // the first byte of a wider letter
            }
        }
        return {width, 1.2 * px, 0.95 * px};
    }
};

} // namespace quelvo::test
