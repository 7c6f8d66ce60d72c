#pragma once
// Password checks off the server's I/O thread, a few at a time: each scrypt check holds a core
// and over 100 MiB for a good part of a second, so sign-in must not be a way to exhaust the
// machine. Checks beyond those running wait in a short queue; beyond that they are refused.

#include "web/WorkQueue.h"

#include <functional>
#include <string>

namespace quelvo::web {

// What the remote asks for; tests answer at once.
class PasswordCheck {
public:
    using Done = std::function<void(bool matches)>;
    virtual ~PasswordCheck() = default;
    // Any thread. False, without calling done, when too many checks are waiting; else done is
    // called later, on a thread of the checker's.
    virtual bool check(std::string password, std::string encoded, Done done) = 0;
};

class PasswordChecks final : public PasswordCheck {
public:
    static constexpr int workers = 2;
    static constexpr std::size_t waiting = 4;

    bool check(std::string password, std::string encoded, Done done) override;

private:
    // Waits for the checks running; those waiting are dropped.
    WorkQueue work_{workers, waiting, "quelvo-password"};
};

} // namespace quelvo::web
