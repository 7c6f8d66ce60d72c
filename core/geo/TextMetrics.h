#pragma once
// How large a text comes out at a font size, as the shell that draws it measures it: the
// map's labels are placed with it.

#include <string_view>

namespace quelvo::geo {

struct TextExtent {
    double width = 0;  // the advance of the whole text
    double height = 0; // a line: ascent and descent
    double ascent = 0; // from the top of a line to the baseline
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Any thread.
    virtual TextExtent measure(std::string_view utf8, int fontPixels) const = 0;
};

} // namespace quelvo::geo
