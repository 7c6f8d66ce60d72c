#pragma once
// Makes the hashes of the secrets that the web remote's settings dialog accepted, off the
// window's thread: a scrypt hash holds a core and over 100 MiB for a good part of a second,
// which the window must not wait for. One worker hashes the sets one at a time in the order
// they were asked for and hands each result to the window's thread, so a later password is
// never overwritten by an earlier one.
//
// Window's thread, but for the hash function, which runs on the worker.

#include "base/Dispatcher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace quelvo::presenter {

class SecretHasher {
public:
    // The worker's; may throw std::exception when it cannot hash.
    using Hash = std::function<std::string(std::string_view secret)>;
    // Empty: none to hash.
    struct Secrets {
        std::string password;
        std::string apiKey;
    };
    // The hash of each secret given, empty where none was given; failed when a hash could not
    // be made (then neither is handed over).
    struct Hashes {
        std::string password;
        std::string apiKey;
        bool failed = false;
    };
    using Done = std::function<void(const Hashes& hashes)>;

    // web::HashPassword at its default cost.
    static Hash DefaultHash();

    // The dispatcher must outlive the hasher.
    SecretHasher(base::Dispatcher& window, Hash hash);
    // finish(): what OK accepted is stored even when the window closes at once.
    ~SecretHasher();
    SecretHasher(const SecretHasher&) = delete;
    SecretHasher& operator=(const SecretHasher&) = delete;

    // Replaces the hash function; only while nothing is being hashed.
    void setHash(Hash hash) { hash_ = std::move(hash); }
    // done runs on the window's thread once the hashes are made.
    void hash(Secrets secrets, Done done);
    // Waits for every set asked for and runs their done here, in order. The window's last call.
    void finish();

private:
    struct Job {
        Secrets secrets;
        Done done;
    };
    struct Result {
        Hashes hashes;
        Done done;
    };

    void work();
    Hashes hashAll(const Secrets& secrets) const;
    void handOver();

    base::Dispatcher& window_;
    Hash hash_;
    // What the worker posts holds it weakly: a hand-over arriving after the hasher went is
    // dropped, its result having been handed over by finish().
    std::shared_ptr<SecretHasher*> alive_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Result> ready_;
    bool ending_ = false;
    std::thread worker_;
};

} // namespace quelvo::presenter
