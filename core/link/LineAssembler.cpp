/*
 * Collects bytes in a fixed buffer and hands out a view of it at each line feed.
 */
#include "link/LineAssembler.h"

namespace quelvo::link {

std::optional<std::string_view> LineAssembler::push(char byte) {
    if (discarding_) {
        discarding_ = byte != '\n';
        return std::nullopt;
    }
    buffer_[length_++] = byte;
    // A line feed as the 512th byte still drops the line, but discarding ends at once, so the next
    // line is kept.
    if (length_ == lineBufferSize) {
        length_ = 0;
        discarding_ = byte != '\n';
        return std::nullopt;
    }
    if (byte != '\n') {
        return std::nullopt;
    }
    const std::string_view line(buffer_.data(), length_);
    length_ = 0;
    return line;
}

} // namespace quelvo::link
