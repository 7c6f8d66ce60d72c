#include "web/PictureSize.h"

#include <cstddef>

namespace quelvo::web {

namespace {

int Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

int Word(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

// The start-of-frame markers that carry the size: every SOFn but the DHT, JPG and DAC ones.
bool IsFrameHeader(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<PictureSize> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const int marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {
            // Fill bytes before a marker.
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const int length = Word(bytes, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (IsFrameHeader(marker)) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            const PictureSize size{Word(bytes, at + 7), Word(bytes, at + 5)};
            if (size.width == 0 || size.height == 0) {
                return std::nullopt;
            }
            return size;
        }
        if (marker == 0xDA || marker == 0xD9) {
            // The image data or its end before any frame header.
            return std::nullopt;
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

} // namespace quelvo::web
