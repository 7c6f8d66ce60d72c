// Passwords kept as salted scrypt hashes, and the random secrets beside them.

#include "web/PasswordHash.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quelvo::web;

namespace {

// Cheap enough for a test; the stored text carries whatever cost made it.
constexpr ScryptCost testCost{10, 8, 1};

TEST(PasswordHash, TheRightPasswordMatchesAndEveryOtherDoesNot) {
    const std::string hash = HashPassword("correct horse", testCost);
    EXPECT_TRUE(VerifyPassword("correct horse", hash));
    for (const char* wrong : {"", "correct hors", "correct horse ", "Correct horse"}) {
        EXPECT_FALSE(VerifyPassword(wrong, hash)) << wrong;
    }
}

TEST(PasswordHash, TheDefaultCostIsWrittenIntoTheHash) {
    const std::string hash = HashPassword("パスワード");
    EXPECT_TRUE(hash.starts_with("$scrypt$ln=17,r=8,p=1$")) << hash;
    EXPECT_TRUE(VerifyPassword("パスワード", hash));
}

TEST(PasswordHash, EachHashHasASaltOfItsOwn) {
    EXPECT_NE(HashPassword("same", testCost), HashPassword("same", testCost));
}

TEST(PasswordHash, TextsThatAreNoHashOfOursNeverMatch) {
    const std::string hash = HashPassword("secret", testCost);
    // Not the last letter: part of it is padding, which a decoder may pass over.
    std::string flipped = hash;
    char& inside = flipped[flipped.size() - 2];
    inside = inside == 'A' ? 'B' : 'A';
    const std::string salt = hash.substr(0, hash.rfind('$'));
    for (const std::string& text :
         {std::string(), std::string("secret"), flipped, salt, salt + "$",
          "$scrypt$ln=30,r=8,p=1" + hash.substr(hash.find('$', 8)),
          "$scrypt$ln=10,r=8" + hash.substr(hash.find('$', 8)),
          "$bcrypt$ln=10,r=8,p=1" + hash.substr(hash.find('$', 8)), hash + "="}) {
        EXPECT_FALSE(VerifyPassword("secret", text)) << text;
    }
}

TEST(RandomSecret, IsUrlSafeAndNeverRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string secret = RandomSecret(16);
        EXPECT_EQ(secret.size(), 22U);
        EXPECT_EQ(secret.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << secret;
        seen.insert(secret);
    }
    EXPECT_EQ(seen.size(), 100U);
}

} // namespace
