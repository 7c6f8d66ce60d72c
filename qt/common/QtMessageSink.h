#pragma once
// The operator's message boxes: modal QMessageBox boxes over the main window, titled with the
// program's name. Tests install a recorder, which takes each message instead of a box.

#include "presenter/settings/SettingsMessages.h"

#include <functional>
#include <string_view>

class QWidget;

namespace quelvo::qt {

class QtMessageSink final : public presenter::SettingsMessages {
public:
    enum class Kind { warning, plain };
    using Recorder = std::function<void(Kind kind, std::string_view text, std::string_view detail)>;

    void setParentWidget(QWidget* parent) { parent_ = parent; }
    void setRecorder(Recorder recorder);

    void showWarning(std::string_view text) override;
    void showWarningWithDetail(std::string_view text, std::string_view detail) override;
    void showPlain(std::string_view text) override;

private:
    void show(Kind kind, std::string_view text, std::string_view detail);

    QWidget* parent_ = nullptr;
    Recorder recorder_;
};

} // namespace quelvo::qt
