#pragma once
// Frames the interface unit's reply lines: bytes in, lines out. A line is every byte up to
// and including a line feed; a carriage return stays in it. A line that reaches the buffer's
// 512 bytes without its line feed is discarded whole, the byte that filled it included.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvo {

inline constexpr std::size_t lineBufferSize = 512;
// The longest line that is processed, its line feed included.
inline constexpr std::size_t longestLine = lineBufferSize - 1;

class LineAssembler {
public:
    // Takes one byte. Returns the line (with its line feed) when this byte completed one;
    // the view is valid until the next call.
    std::optional<std::string_view> push(char byte);

    // Drops the line being collected (a reopened port starts with an empty line).
    void reset() { length_ = 0; }

    std::size_t pendingLength() const { return length_; }

private:
    std::array<char, lineBufferSize> buffer_{};
    std::size_t length_ = 0;
};

} // namespace quelvo
