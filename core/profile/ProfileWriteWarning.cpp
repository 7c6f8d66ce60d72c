#include "profile/ProfileWriteWarning.h"

#include "base/Log.h"
#include "profile/Profile.h"
#include "text/Texts.h"

#include <string>

namespace quelvo::profile {

namespace {

// The window's category, where operators have always found these lines.
constexpr base::log::Category warningLog{"quelvo.ui"};

} // namespace

ProfileWriteWarning::ProfileWriteWarning(Profile& profile, base::Dispatcher& window, Tell tell)
    : profile_(profile), window_(window), tell_(std::move(tell)) {
    profile_.setWriteFailureListener([this](const std::filesystem::path& file,
                                            std::error_code reason) { report(file, reason); });
}

ProfileWriteWarning::~ProfileWriteWarning() {
    profile_.setWriteFailureListener({});
}

void ProfileWriteWarning::report(const std::filesystem::path& file, std::error_code reason) {
    std::string detail = file.string() + ": " + reason.message();
    base::log::Warning(warningLog) << "profile not written: " << detail;
    if (told_.exchange(true)) {
        return;
    }
    // With a copy of tell: the task may run after this has gone.
    window_.post([tell = tell_, detail = std::move(detail)] {
        tell(text::Text(text::TextId::profileNotWritten), detail);
    });
}

} // namespace quelvo::profile
