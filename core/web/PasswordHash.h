#pragma once
// Passwords and API keys kept only as salted scrypt hashes, in one text that names its cost:
// "$scrypt$ln=17,r=8,p=1$<salt>$<hash>" (base64 without padding). The default cost is the
// one recommended for scrypt today: N = 2^17, r = 8, p = 1, about 128 MiB and a good part of
// a second for each hash, so callers bound how many run at once.

#include <string>
#include <string_view>

namespace quelvo::web {

struct ScryptCost {
    int log2N = 17;
    int r = 8;
    int p = 1;
};

// Any thread. A fresh random salt each call. Throws std::runtime_error when OpenSSL fails.
std::string HashPassword(std::string_view password, ScryptCost cost = {});

// Any thread. False for a wrong password and for a text that is no hash of ours, or whose cost
// is beyond what this program makes (it would hold the machine for no reason).
bool VerifyPassword(std::string_view password, std::string_view encoded);

// Random bytes from OpenSSL's generator, as base64url without padding: session identifiers,
// form tokens, API keys. Throws std::runtime_error when the generator fails.
std::string RandomSecret(int bytes);

// Compares two secrets in a time that does not tell how much of them matched.
bool SameSecret(std::string_view a, std::string_view b);

// SHA-256 of a secret (raw bytes): what may be kept in memory to know a long random key again
// without the cost of its scrypt hash.
std::string SecretDigest(std::string_view secret);

} // namespace quelvo::web
