#include "web/PasswordHash.h"

#include "web/Base64.h"
#include "web/OpenSsl.h"

#include <charconv>
#include <cstdint>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quelvo::web {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view prefix = "$scrypt$";
constexpr int saltBytes = 16;
constexpr int hashBytes = 32;
// Beyond this a stored hash is refused rather than computed: no cost of ours comes near it.
constexpr ScryptCost highestCost{20, 16, 4};

// Without the padding, which the encoding's '$' fields do not need.
std::string Base64(const Bytes& bytes) {
    std::string text =
        Base64Text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 == 1 || text.find('=') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string padded(text);
    const std::size_t padding = (4 - padded.size() % 4) % 4;
    padded.append(padding, '=');
    Bytes bytes(padded.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(padded.data()),
                        static_cast<int>(padded.size()));
    if (length < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

Bytes RandomBytes(int count) {
    StartOpenSsl();
    Bytes bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1) {
        throw std::runtime_error("no random bytes from OpenSSL");
    }
    return bytes;
}

std::optional<Bytes> Scrypt(std::string_view password, const Bytes& salt, ScryptCost cost,
                            std::size_t length) {
    StartOpenSsl();
    const std::uint64_t n = std::uint64_t{1} << cost.log2N;
    const auto r = static_cast<std::uint64_t>(cost.r);
    const auto p = static_cast<std::uint64_t>(cost.p);
    // What scrypt itself needs, and room for OpenSSL's own bookkeeping beside it.
    const std::uint64_t memory = 128 * r * (n + p + 2) + (std::uint64_t{1} << 20);
    Bytes hash(length);
    if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, memory,
                       hash.data(), hash.size()) != 1) {
        return std::nullopt;
    }
    return hash;
}

bool ParseNumber(std::string_view& text, std::string_view name, int& value) {
    if (!text.starts_with(name)) {
        return false;
    }
    text.remove_prefix(name.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string HashPassword(std::string_view password, ScryptCost cost) {
    const Bytes salt = RandomBytes(saltBytes);
    const auto hash = Scrypt(password, salt, cost, hashBytes);
    if (!hash) {
        throw std::runtime_error("OpenSSL could not compute the scrypt hash");
    }
    return std::string(prefix) + "ln=" + std::to_string(cost.log2N) +
           ",r=" + std::to_string(cost.r) + ",p=" + std::to_string(cost.p) + "$" + Base64(salt) +
           "$" + Base64(*hash);
}

bool VerifyPassword(std::string_view password, std::string_view encoded) {
    if (!encoded.starts_with(prefix)) {
        return false;
    }
    encoded.remove_prefix(prefix.size());
    ScryptCost cost;
    if (!ParseNumber(encoded, "ln=", cost.log2N) || !Skip(encoded, ',') ||
        !ParseNumber(encoded, "r=", cost.r) || !Skip(encoded, ',') ||
        !ParseNumber(encoded, "p=", cost.p) || !Skip(encoded, '$')) {
        return false;
    }
    if (cost.log2N < 1 || cost.log2N > highestCost.log2N || cost.r < 1 || cost.r > highestCost.r ||
        cost.p < 1 || cost.p > highestCost.p) {
        return false;
    }
    const std::size_t split = encoded.find('$');
    if (split == std::string_view::npos) {
        return false;
    }
    const auto salt = FromBase64(encoded.substr(0, split));
    const auto expected = FromBase64(encoded.substr(split + 1));
    if (!salt || !expected || expected->empty()) {
        return false;
    }
    const auto hash = Scrypt(password, *salt, cost, expected->size());
    return hash && CRYPTO_memcmp(hash->data(), expected->data(), hash->size()) == 0;
}

std::string RandomSecret(int bytes) {
    std::string text = Base64(RandomBytes(bytes));
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '/') {
            c = '_';
        }
    }
    return text;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecretDigest(std::string_view secret) {
    StartOpenSsl();
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), reinterpret_cast<unsigned char*>(digest.data()),
                   &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("OpenSSL could not compute a SHA-256 digest");
    }
    digest.resize(length);
    return digest;
}

} // namespace quelvo::web
