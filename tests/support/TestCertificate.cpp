#include "tests/support/TestCertificate.h"

#include <cstdio>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>

namespace quelvo::test {

namespace {

constexpr long validSeconds = 24 * 60 * 60;

template <typename T, void (*Free)(T*)> struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION, X509_EXTENSION_free>>;

void Require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

template <typename Write> void WritePem(const std::filesystem::path& path, Write write) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    Require(file != nullptr, "cannot write a file");
    const bool written = write(file) == 1;
    Require(std::fclose(file) == 0 && written, "cannot write PEM");
}

} // namespace

TestCertificate WriteTestCertificate(const std::filesystem::path& folder, std::string_view name) {
    const Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    const Certificate certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    X509* const x509 = certificate.get();
    Require(X509_set_version(x509, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), validSeconds);
    Require(X509_set_pubkey(x509, key.get()) == 1, "public key");
    X509_NAME* subject = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    Require(X509_set_issuer_name(x509, subject) == 1, "signer");
    AddExtension(x509, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AddExtension(x509, NID_basic_constraints, "critical,CA:TRUE");
    Require(X509_sign(x509, key.get(), EVP_sha256()) > 0, "signature");

    TestCertificate files{folder / (std::string(name) + ".crt"),
                          folder / (std::string(name) + ".key")};
    WritePem(files.certificateFile, [&](std::FILE* file) { return PEM_write_X509(file, x509); });
    WritePem(files.keyFile, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

} // namespace quelvo::test
