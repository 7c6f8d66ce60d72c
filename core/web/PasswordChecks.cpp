#include "web/PasswordChecks.h"

#include "base/ThreadName.h"
#include "web/PasswordHash.h"

#include <utility>

namespace quelvo::web {

PasswordChecks::PasswordChecks() {
    for (int i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { work(); });
        base::NameThread(threads_.back(), "quelvo-password");
    }
}

PasswordChecks::~PasswordChecks() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

bool PasswordChecks::check(std::string password, std::string encoded, Done done) {
    {
        const std::lock_guard lock(mutex_);
        if (ending_ || jobs_.size() >= waiting) {
            return false;
        }
        jobs_.push_back({std::move(password), std::move(encoded), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

void PasswordChecks::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (ending_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.done(VerifyPassword(job.password, job.encoded));
    }
}

} // namespace quelvo::web
