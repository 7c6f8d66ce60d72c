#include "presenter/main/WebPasswordCommand.h"

#include "base/HiddenLine.h"
#include "base/Utf8Path.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "web/PasswordHash.h"
#include "web/PasswordRule.h"

#include <exception>

namespace quelvo::presenter {

namespace {

LaunchAnswer Refused(const std::string& why) {
    return {2, {}, "quelvo --web-password: " + why + "\n"};
}

} // namespace

LaunchAnswer StoreWebPassword(profile::Profile& profile, const std::optional<std::string>& line) {
    if (!line || line->empty()) {
        return Refused("no password was given on standard input.");
    }
    if (!web::IsLongEnoughPassword(*line)) {
        return Refused("the password needs " + std::to_string(web::minimumPasswordLength) +
                       " characters or more.");
    }
    std::string hash;
    try {
        hash = web::HashPassword(*line);
    } catch (const std::exception& error) {
        return Refused(std::string("the password could not be hashed: ") + error.what());
    }
    const std::string where = base::Utf8Path(profile.path());
    if (!profile.writeText(profile::keys::webPassword, hash)) {
        return Refused("the profile " + where + " could not be written.");
    }
    return {0, "The web remote's password is stored, as its hash, in " + where + ".\n", {}};
}

LaunchAnswer RunWebPasswordCommand() {
    profile::Profile profile(profile::ResolveProfilePath(profile::CurrentExecutablePath()));
    return StoreWebPassword(profile, base::ReadHiddenLine("Web remote password: "));
}

} // namespace quelvo::presenter
