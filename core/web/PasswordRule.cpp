#include "web/PasswordRule.h"

#include <algorithm>

namespace quelvo::web {

bool IsLongEnoughPassword(std::string_view password) {
    // Every byte but a continuation byte (10xxxxxx) starts a character.
    const auto characters = std::ranges::count_if(
        password, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; });
    return static_cast<std::size_t>(characters) >= minimumPasswordLength;
}

} // namespace quelvo::web
