#include "web/SignInThrottle.h"

#include <algorithm>

namespace quelvo::web {

namespace {

std::chrono::seconds RoundedUp(SignInThrottle::Clock::duration wait) {
    return std::chrono::ceil<std::chrono::seconds>(wait);
}

} // namespace

std::optional<std::chrono::seconds> SignInThrottle::begin(const std::string& address,
                                                          Clock::time_point now) {
    forget(now);
    Address& entry = addresses_[address];
    if (entry.underWay) {
        return accountSpacing;
    }
    if (entry.failures >= freeFailures) {
        const int doublings = std::min(entry.failures - freeFailures, 6);
        const auto wait =
            std::min<Clock::duration>(std::chrono::seconds(1 << doublings), longestWait);
        if (now < entry.lastFailure + wait) {
            return RoundedUp(entry.lastFailure + wait - now);
        }
    }
    while (!accountFailures_.empty() && accountFailures_.front() + accountWindow <= now) {
        accountFailures_.pop_front();
    }
    if (static_cast<int>(accountFailures_.size()) >= accountFailures && lastAccountAttempt_ &&
        now < *lastAccountAttempt_ + accountSpacing) {
        return RoundedUp(*lastAccountAttempt_ + accountSpacing - now);
    }
    lastAccountAttempt_ = now;
    entry.underWay = true;
    return std::nullopt;
}

void SignInThrottle::forget(Clock::time_point now) {
    if (addresses_.size() < rememberedAddresses) {
        return;
    }
    std::erase_if(addresses_, [now](const auto& entry) {
        return !entry.second.underWay && entry.second.lastFailure + accountWindow <= now;
    });
}

void SignInThrottle::failed(const std::string& address, Clock::time_point now) {
    Address& entry = addresses_[address];
    entry.underWay = false;
    ++entry.failures;
    entry.lastFailure = now;
    accountFailures_.push_back(now);
}

void SignInThrottle::succeeded(const std::string& address) {
    addresses_.erase(address);
}

void SignInThrottle::abandoned(const std::string& address) {
    addresses_[address].underWay = false;
}

} // namespace quelvo::web
