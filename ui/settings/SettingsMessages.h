#pragma once
// The settings dialog's message boxes, behind an interface so that tests do not block.

#include "control/ControlPorts.h"

#include <string_view>

class QWidget;

namespace quelvo {

class SettingsMessages : public MessageSink {
public:
    // A modal box with an OK button and no icon (the equation text, too few points).
    virtual void showPlain(std::string_view text) = 0;
};

// Modal QMessageBox boxes over parent, titled with the application's name.
class MessageBoxSettingsMessages final : public SettingsMessages {
public:
    explicit MessageBoxSettingsMessages(QWidget* parent) : parent_(parent) {}
    void showWarning(std::string_view text) override;
    void showPlain(std::string_view text) override;

private:
    QWidget* parent_;
};

} // namespace quelvo
