#pragma once
// A self-signed certificate for tests of TLS, made at test time through OpenSSL: an ECDSA
// P-256 key and a certificate for "localhost" and 127.0.0.1, valid for a day, both as PEM files
// in a folder of the test's own. The program make_test_certificate makes them for scripts.

#include <filesystem>
#include <string_view>

namespace quelvo::test {

struct TestCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

// Writes <name>.crt and <name>.key into folder; throws std::runtime_error when OpenSSL fails.
TestCertificate WriteTestCertificate(const std::filesystem::path& folder,
                                     std::string_view name = "test");

} // namespace quelvo::test
