#pragma once
// What the web remote's settings dialog hands back: the values to store, the hashes as they
// were, and the secrets typed or made in it, which only their hashes outlive.

#include "web/WebSettings.h"

#include <string>

namespace quelvo::presenter {

struct WebSettingsChoice {
    web::WebSettings values;
    // Empty: keep the one stored.
    std::string newPassword;
    std::string newApiKey;
    friend bool operator==(const WebSettingsChoice&, const WebSettingsChoice&) = default;
};

} // namespace quelvo::presenter
