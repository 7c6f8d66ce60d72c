#pragma once
// Password checks off the server's I/O thread, a few at a time: each scrypt check holds a core
// and over 100 MiB for a good part of a second, so sign-in must not be a way to exhaust the
// machine. Checks beyond those running wait in a short queue; beyond that they are refused.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

    PasswordChecks();
    // Waits for the checks running; those waiting are dropped.
    ~PasswordChecks() override;
    PasswordChecks(const PasswordChecks&) = delete;
    PasswordChecks& operator=(const PasswordChecks&) = delete;

    bool check(std::string password, std::string encoded, Done done) override;

private:
    struct Job {
        std::string password;
        std::string encoded;
        Done done;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

} // namespace quelvo::web
