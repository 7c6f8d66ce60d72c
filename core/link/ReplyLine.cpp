/*
 * Sorts a reply line by its first characters and passes on what it carries. An AD reply is
 * converted to a bearing, stored in the shared state and announced as text; V and R lines go to
 * their events cut to the field size, and other lines are dropped. The parsed texts are views into
 * the caller's line, so they last no longer than it does.
 */
#include "link/ReplyLine.h"

#include "base/Trim.h"
#include "control/MainState.h"
#include "model/AngleConversion.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace quelvo::link {

namespace {

std::string_view UntilNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

int LeadingInteger(std::string_view text) {
    text = base::TrimStart(text, base::cSpaces);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number, which reaches INT_MIN.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The floor stops long digit runs from overflowing: LLONG_MIN / 20 times ten, less nine,
        // still fits. "12" runs 0, -1, -12 and is negated to 12 below; text without digits gives
        // 0.
        value = std::max<long long>(value * 10 - (text[i] - '0'), LLONG_MIN / 20);
    }
    if (!negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string_view CutToField(std::string_view text, std::size_t fieldSize) {
    if (text.size() < fieldSize) {
        return text;
    }
    // One byte of the field stays free, so fieldSize must be at least 1. With a size of 8 and a
    // two-byte character at bytes 6 and 7, the cut moves from 7 back to 6.
    std::size_t length = fieldSize - 1;
    // Back off over continuation bytes (10xxxxxx) so that no character is split.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return text.substr(0, length);
}

Reply ParseReply(std::string_view line) {
    // A NUL ends the line's text; the bytes after it were only counted.
    const std::string_view text = UntilNul(line);
    // The second character is not checked: "AD=123\n" gives the text "AD=123" and the value 123.
    if (text.size() > 2 && text[0] == 'A' && text[2] == '=') {
        std::string_view adText = text;
        // The line feed goes because this text is put between parentheses; V and R lines keep
        // theirs.
        if (!adText.empty() && adText.back() == '\n') {
            adText.remove_suffix(1);
        }
        return {ReplyKind::adReply, adText, LeadingInteger(adText.substr(3))};
    }
    if (!text.empty() && text[0] == 'V') {
        return {ReplyKind::vLine, CutToField(text, vLineFieldSize), 0};
    }
    if (!text.empty() && text[0] == 'R') {
        return {ReplyKind::rLine, CutToField(text, rLineFieldSize), 0};
    }
    return {ReplyKind::other, CutToField(text, otherLineFieldSize), 0};
}

std::string_view FormatDirectionText(int bearing, std::string_view text, DirectionBuffer& buffer) {
    const int length = std::snprintf(buffer.data(), buffer.size(), "direction=%d (%.*s)", bearing,
                                     static_cast<int>(text.size()), text.data());
    // snprintf returns the length the whole text would need, or a negative number on failure, so
    // the result is held between 0 and what the buffer really has.
    return {buffer.data(),
            std::min(static_cast<std::size_t>(std::max(length, 0)), buffer.size() - 1)};
}

void ProcessReplyLine(std::string_view line, int degreeSelector, control::MainState& state,
                      ReaderEvents& events) {
    const Reply reply = ParseReply(line);
    switch (reply.kind) {
    case ReplyKind::adReply: {
        // Both values are stored before the event, so a handler that reads the state finds this
        // reply's values or newer ones.
        state.currentAd.store(reply.adValue);
        const int bearing = model::AdToBearing(reply.adValue, degreeSelector, state.equation);
        state.currentBearing.store(bearing);
        DirectionBuffer buffer;
        events.directionText(FormatDirectionText(bearing, reply.text, buffer));
        break;
    }
    case ReplyKind::vLine:
        events.vLine(reply.text);
        break;
    case ReplyKind::rLine:
        events.rLine(reply.text);
        break;
    case ReplyKind::other:
        // Kept by no one: the unit's other lines carry nothing the program uses.
        break;
    }
}

} // namespace quelvo::link
