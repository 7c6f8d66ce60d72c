#include "web/PasswordChecks.h"

#include "web/PasswordHash.h"

#include <utility>

namespace quelvo::web {

bool PasswordChecks::check(std::string password, std::string encoded, Done done) {
    return work_.submit([password = std::move(password), encoded = std::move(encoded),
                         done = std::move(done)] { done(VerifyPassword(password, encoded)); });
}

} // namespace quelvo::web
