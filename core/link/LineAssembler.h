#pragma once
// Frames the interface unit's reply lines: bytes in, lines out. A line is every byte up to
// and including a line feed; a carriage return or a NUL stays in it. A line that reaches the
// buffer's 512 bytes is discarded whole, up to and including its line feed, so the tail of
// an over-long line is never taken for a reply of its own.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvo::link {

inline constexpr std::size_t lineBufferSize = 512;
// The longest line that is processed, its line feed included.
inline constexpr std::size_t longestLine = lineBufferSize - 1;

class LineAssembler {
public:
    // Takes one byte. Returns the line (with its line feed) when this byte completed one;
    // the view is valid until the next call.
    std::optional<std::string_view> push(char byte);

    // Feeds a chunk of bytes, calling onLine(std::string_view) for each completed line.
    template <typename OnLine> void feed(std::string_view bytes, OnLine&& onLine) {
        for (const char byte : bytes) {
            if (const auto line = push(byte)) {
                onLine(*line);
            }
        }
    }

    std::size_t pendingLength() const { return length_; }

private:
    std::array<char, lineBufferSize> buffer_{};
    std::size_t length_ = 0;
    // Inside an over-long line: bytes are dropped until its line feed.
    bool discarding_ = false;
};

} // namespace quelvo::link
