#include "web/OpenSsl.h"

#include <mutex>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <stdexcept>

namespace quelvo::web {

void StartOpenSsl() {
    static std::once_flag started;
    static bool ok = false;
    std::call_once(started, [] {
        ok = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1 &&
             OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
    });
    if (!ok) {
        throw std::runtime_error("OpenSSL could not start");
    }
}

} // namespace quelvo::web
