#pragma once
// The settings dialog's message boxes, recorded in order instead of shown.

#include "presenter/settings/SettingsMessages.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvo::testing {

struct ShownMessage {
    bool warning; // with the exclamation icon
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

class RecordingSettingsMessages final : public presenter::SettingsMessages {
public:
    std::vector<ShownMessage> shown;
    void showWarning(std::string_view text) override { shown.push_back({true, std::string(text)}); }
    void showPlain(std::string_view text) override { shown.push_back({false, std::string(text)}); }
};

} // namespace quelvo::testing
