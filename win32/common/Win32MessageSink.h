#pragma once
// The operator's message boxes: MessageBoxW over the owner window, titled with the program's
// name, the detail text in a paragraph under the message. Tests install a recorder, which
// takes each message instead of a box.

#include "presenter/settings/SettingsMessages.h"

#include <functional>
#include <string>
#include <string_view>
#include <windows.h>

namespace quelvo::win32 {

class Win32MessageSink final : public presenter::SettingsMessages {
public:
    enum class Kind { warning, plain };
    using Recorder = std::function<void(Kind kind, std::string_view text, std::string_view detail)>;

    void setOwner(HWND owner) { owner_ = owner; }
    void setRecorder(Recorder recorder);

    void showWarning(std::string_view text) override;
    void showWarningWithDetail(std::string_view text, std::string_view detail) override;
    void showPlain(std::string_view text) override;

private:
    void show(Kind kind, std::string_view text, std::string_view detail);

    HWND owner_ = nullptr;
    Recorder recorder_;
};

// What the box says: the message, and the detail after a blank line when there is one.
std::string MessageBoxText(std::string_view text, std::string_view detail);

} // namespace quelvo::win32
