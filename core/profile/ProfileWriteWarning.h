#pragma once
// A profile that cannot be written is not silent: every failed write is logged (quelvo.ui),
// and the first one of the run is told to the operator, naming the file and the reason, on
// the window's thread. Told through the window's dispatcher even from that thread: the
// warning waits for its event loop, so that a write while closing (the placement) never
// holds the program open.

#include "base/Dispatcher.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace quelvo::profile {

class Profile;

class ProfileWriteWarning final {
public:
    // Shows a warning with a reason under it (the detail); called on the window's thread.
    using Tell = std::function<void(std::string_view text, std::string_view detail)>;

    // Listens to the profile's failed writes from now on, until destroyed; made and destroyed
    // on the window's thread, which window runs tasks on.
    ProfileWriteWarning(Profile& profile, base::Dispatcher& window, Tell tell);
    ~ProfileWriteWarning();
    ProfileWriteWarning(const ProfileWriteWarning&) = delete;
    ProfileWriteWarning& operator=(const ProfileWriteWarning&) = delete;

    // Any thread.
    void report(const std::filesystem::path& file, std::error_code reason);

private:
    Profile& profile_;
    base::Dispatcher& window_;
    Tell tell_;
    std::atomic<bool> told_{false};
};

} // namespace quelvo::profile
