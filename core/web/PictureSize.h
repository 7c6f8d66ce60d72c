#pragma once
// The pixel size a JPEG file says it has, read from its frame header without decoding it: the
// page shows the operator's picture at its natural size, as the window does.

#include <optional>
#include <string_view>

namespace quelvo::web {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are no JPEG or end before the frame header.
std::optional<PictureSize> JpegSize(std::string_view bytes);

} // namespace quelvo::web
