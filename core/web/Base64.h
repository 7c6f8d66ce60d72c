#pragma once
// Bytes as base64 text (RFC 4648, with its '=' padding), for data: addresses and the hashes'
// encodings.

#include <string>
#include <string_view>

namespace quelvo::web {

// Any thread.
std::string Base64Text(std::string_view bytes);

} // namespace quelvo::web
