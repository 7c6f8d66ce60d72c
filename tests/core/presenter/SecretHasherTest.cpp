// The web remote's secrets hashed on a worker: results handed to the window's thread in the
// order asked, a failure told, and everything asked for handed over when the window finishes.

#include "presenter/settings/SecretHasher.h"

#include "tests/support/ManualDispatcher.h"
#include "web/PasswordHash.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace quelvo;
using presenter::SecretHasher;

namespace {

// A cheap stand-in for scrypt that tells which secret it was given.
std::string Labelled(std::string_view secret) {
    return "hash of " + std::string(secret);
}

TEST(SecretHasher, HandsEachSetOverOnTheWindowsThreadInTheOrderAsked) {
    test::ManualDispatcher window;
    SecretHasher hasher(window, Labelled);
    std::vector<std::string> handed;
    bool onWindowThread = true;
    const auto record = [&](const SecretHasher::Hashes& hashes) {
        onWindowThread = onWindowThread && window.onWindowThread();
        EXPECT_FALSE(hashes.failed);
        handed.push_back(hashes.password + "|" + hashes.apiKey);
    };
    hasher.hash({"first password", ""}, record);
    hasher.hash({"", "an api key"}, record);
    hasher.hash({"second password", "another key"}, record);
    EXPECT_TRUE(handed.empty()) << "nothing is handed over before the window's thread runs it";
    ASSERT_TRUE(window.runUntil([&] { return handed.size() == 3; }));
    EXPECT_EQ(handed, (std::vector<std::string>{"hash of first password|", "|hash of an api key",
                                                "hash of second password|hash of another key"}));
    EXPECT_TRUE(onWindowThread);
}

TEST(SecretHasher, FinishWaitsForEverySetAndHandsItOverAtOnce) {
    test::ManualDispatcher window;
    std::vector<std::string> handed;
    {
        SecretHasher hasher(window, [](std::string_view secret) {
            return web::HashPassword(secret, web::ScryptCost{10, 8, 1});
        });
        hasher.hash({"correct horse", ""},
                    [&](const SecretHasher::Hashes& hashes) { handed.push_back(hashes.password); });
        hasher.finish();
        ASSERT_EQ(handed.size(), 1U);
        EXPECT_TRUE(web::VerifyPassword("correct horse", handed[0]));
    }
    // The hand-over the worker posted finds the hasher gone and does nothing.
    window.runPending();
    EXPECT_EQ(handed.size(), 1U);
}

TEST(SecretHasher, SaysWhenAHashCouldNotBeMade) {
    test::ManualDispatcher window;
    SecretHasher hasher(window, [](std::string_view) -> std::string {
        throw std::runtime_error("no memory for scrypt");
    });
    std::optional<SecretHasher::Hashes> handed;
    hasher.hash({"correct horse", "a key"},
                [&](const SecretHasher::Hashes& hashes) { handed = hashes; });
    ASSERT_TRUE(window.runUntil([&] { return handed.has_value(); }));
    EXPECT_TRUE(handed->failed);
    EXPECT_TRUE(handed->password.empty());
    EXPECT_TRUE(handed->apiKey.empty());
}

} // namespace
