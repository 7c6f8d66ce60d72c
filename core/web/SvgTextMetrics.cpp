#include "web/SvgTextMetrics.h"

namespace quelvo::web {

namespace {

// Advances in ems: most Latin letters and digits are narrower than this; CJK ideographs and
// kana take a full em.
constexpr double narrowAdvance = 0.6;
constexpr double wideAdvance = 1.0;
constexpr double lineHeight = 1.2;
constexpr double ascent = 0.95;

} // namespace

geo::TextExtent SvgTextMetrics::measure(std::string_view utf8, int fontPixels) const {
    double ems = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three bytes and more: from U+0800 on, where the wide scripts are.
        ems += length >= 3 ? wideAdvance : narrowAdvance;
        at += length;
    }
    return {ems * fontPixels, lineHeight * fontPixels, ascent * fontPixels};
}

} // namespace quelvo::web
