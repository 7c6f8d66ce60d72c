#include "presenter/settings/SecretHasher.h"

#include "base/ThreadName.h"
#include "presenter/settings/SettingsLog.h"
#include "web/PasswordHash.h"

#include <exception>
#include <utility>

namespace quelvo::presenter {

SecretHasher::Hash SecretHasher::DefaultHash() {
    return [](std::string_view secret) { return web::HashPassword(secret); };
}

SecretHasher::SecretHasher(base::Dispatcher& window, Hash hash)
    : window_(window), hash_(std::move(hash)), alive_(std::make_shared<SecretHasher*>(this)) {}

SecretHasher::~SecretHasher() {
    finish();
}

void SecretHasher::hash(Secrets secrets, Done done) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(secrets), std::move(done)});
        ending_ = false;
    }
    wake_.notify_one();
    // The worker is made for the first set and kept until finish().
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { work(); });
        base::NameThread(worker_, "quelvo-hash");
    }
}

void SecretHasher::finish() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
    handOver();
}

// On the worker: every set waiting is hashed before it ends.
void SecretHasher::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Hashes hashes = hashAll(job.secrets);
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back({std::move(hashes), std::move(job.done)});
        }
        window_.post([hasher = std::weak_ptr<SecretHasher*>(alive_)] {
            if (const std::shared_ptr<SecretHasher*> alive = hasher.lock()) {
                (*alive)->handOver();
            }
        });
    }
}

SecretHasher::Hashes SecretHasher::hashAll(const Secrets& secrets) const {
    Hashes hashes;
    try {
        if (!secrets.password.empty()) {
            hashes.password = hash_(secrets.password);
        }
        if (!secrets.apiKey.empty()) {
            hashes.apiKey = hash_(secrets.apiKey);
        }
    } catch (const std::exception& error) {
        base::log::Warning(settingsLog)
            << "a web remote secret could not be hashed: " << error.what();
        return {{}, {}, true};
    }
    return hashes;
}

// On the window's thread.
void SecretHasher::handOver() {
    std::deque<Result> results;
    {
        const std::lock_guard lock(mutex_);
        results.swap(ready_);
    }
    for (const Result& result : results) {
        result.done(result.hashes);
    }
}

} // namespace quelvo::presenter
