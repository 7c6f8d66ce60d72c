#pragma once
// Sign-in attempts slowed down after failures, so that a password cannot be guessed at the
// speed of the network: per address, each failure beyond the first few doubles the wait
// before the next attempt (up to a minute); for the account, once many attempts have failed
// from anywhere lately, attempts from every address are spaced a second apart. An address
// has one attempt under way at a time. Only failures count; the owner's right password after
// the wait signs in as ever. Runs on one thread; time comes from the caller.

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace quelvo::web {

class SignInThrottle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int freeFailures = 5;
    static constexpr std::chrono::seconds longestWait{60};
    static constexpr int accountFailures = 20;
    static constexpr std::chrono::minutes accountWindow{10};
    static constexpr std::chrono::seconds accountSpacing{1};

    // Nothing when an attempt from address may start now (it is then under way), else how
    // long to wait, rounded up to whole seconds.
    std::optional<std::chrono::seconds> begin(const std::string& address, Clock::time_point now);
    // The attempt begun ends.
    void failed(const std::string& address, Clock::time_point now);
    void succeeded(const std::string& address);
    // The attempt begun ended without a check (the checks were all busy).
    void abandoned(const std::string& address);

private:
    struct Address {
        int failures = 0;
        Clock::time_point lastFailure;
        bool underWay = false;
    };

    // Beyond this many addresses, those whose failures are long past are forgotten.
    static constexpr std::size_t rememberedAddresses = 4096;
    void forget(Clock::time_point now);

    std::map<std::string, Address> addresses_;
    std::deque<Clock::time_point> accountFailures_;
    std::optional<Clock::time_point> lastAccountAttempt_;
};

} // namespace quelvo::web
