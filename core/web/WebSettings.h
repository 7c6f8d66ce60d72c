#pragma once
// The [Web] settings of the web remote, read and written through the key table.

#include <string>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::web {

struct WebSettings {
    bool enabled = false;
    std::string address;
    int port = 0;
    // Encoded hashes (web/PasswordHash.h); empty: nobody signs in, no key is taken.
    std::string passwordHash;
    std::string apiKeyHash;
    // Anyone who reaches the page may watch without signing in.
    bool viewers = false;
    // PEM files; both or neither.
    std::string certificate;
    std::string key;
    // Plain HTTP on an address beyond loopback, for a network the operator trusts.
    bool plainHttp = false;
    bool browserLanguage = false;
    int idleTimeoutSeconds = 0;

    bool secure() const { return !certificate.empty() || !key.empty(); }
    bool operator==(const WebSettings&) const = default;
};

// A value out of range reads as the key's default (ports 1..65535, idle time-out 1..86400 s).
WebSettings ReadWebSettings(const profile::SettingsReader& settings);
bool WriteWebSettings(profile::SettingsWriter& settings, const WebSettings& values);

// Why the server must not start with these settings (the text table's, in the program's
// language), empty when it may: an address that is not IPv4, a certificate without its key
// or a key without its certificate, or plain HTTP beyond loopback that the operator has not
// allowed.
std::string WebSettingsProblem(const WebSettings& values);

} // namespace quelvo::web
