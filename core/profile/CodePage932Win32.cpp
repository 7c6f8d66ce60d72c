#include "base/WideText.h"
#include "profile/CodePage932.h"

#include <windows.h>

namespace quelvo::profile {
namespace {

constexpr UINT codePage932 = 932;

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Half-width katakana, the only single bytes above ASCII.
bool IsSingleKana(unsigned char byte) {
    return byte >= 0xA1 && byte <= 0xDF;
}

// The length of the character at the start of text by the code page's byte ranges, or 0 for a
// byte that starts none. The converter alone is no judge: it maps a few undefined bytes to
// private characters.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80 || IsSingleKana(lead)) {
        return 1;
    }
    if (IsLeadByte(lead) && text.size() >= 2 && IsTrailByte(static_cast<unsigned char>(text[1]))) {
        return 2;
    }
    return 0;
}

} // namespace

std::string DecodeCodePage932(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    // One character at a time, so that an unassigned pair marks its lead byte alone and reading
    // goes on with the byte after it.
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        wchar_t decoded[2];
        const int written =
            length == 0 ? 0
                        : ::MultiByteToWideChar(codePage932, MB_ERR_INVALID_CHARS, text.data(),
                                                static_cast<int>(length), decoded, 2);
        if (written > 0) {
            wide.append(decoded, static_cast<std::size_t>(written));
            text.remove_prefix(length);
        } else {
            wide.push_back(L'\xFFFD');
            text.remove_prefix(1);
        }
    }
    return base::Utf8FromWide(wide);
}

} // namespace quelvo::profile
