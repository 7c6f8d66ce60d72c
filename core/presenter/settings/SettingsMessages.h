#pragma once
// The settings dialog's message boxes, behind an interface so that tests do not block.

#include "control/ControlPorts.h"

#include <string_view>

namespace quelvo::presenter {

class SettingsMessages : public control::MessageSink {
public:
    // A modal box with an OK button and no icon (the equation text, too few points).
    virtual void showPlain(std::string_view text) = 0;
};

} // namespace quelvo::presenter
