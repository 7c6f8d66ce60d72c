#pragma once
// Where and how the web server listens.

#include "web/http/HttpLimits.h"

#include <string>

namespace quelvo::web {

struct HttpServerOptions {
    std::string address; // IPv4 text
    int port = 0;        // 0: any free port (tests)
    // Both empty: plain HTTP; else TLS with the certificate chain and its private key (PEM).
    std::string certificateFile;
    std::string keyFile;
    HttpLimits limits;
};

} // namespace quelvo::web
