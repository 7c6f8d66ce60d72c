#include "web/Base64.h"

#include "web/OpenSsl.h"

#include <openssl/evp.h>

namespace quelvo::web {

std::string Base64Text(std::string_view bytes) {
    StartOpenSsl();
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace quelvo::web
