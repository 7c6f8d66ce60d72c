#pragma once
// A profile that cannot be written is not silent: every failed write is logged (quelvo.ui),
// and the first one of the run is told to the operator in a message box naming the file and
// the reason, on the window's thread.

#include "control/ControlPorts.h"

#include <QObject>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace quelvo {

class Profile;

namespace ui {

class ProfileWriteWarning final : public QObject {
    Q_OBJECT

public:
    // Listens to the profile's failed writes from now on, until destroyed; lives on the
    // window's thread.
    ProfileWriteWarning(Profile& profile, MessageSink& messages, QObject* parent = nullptr);
    ~ProfileWriteWarning() override;

    // Any thread.
    void report(const std::filesystem::path& file, std::error_code reason);

private:
    Profile& profile_;
    MessageSink& messages_;
    std::atomic<bool> told_{false};
};

} // namespace ui
} // namespace quelvo
