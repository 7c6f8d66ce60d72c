#pragma once
// Real files for the profile tests: a fresh folder per test, file helpers, a profile there.

#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace quelvo::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A profile in a folder of its own.
class ProfileFileTest : public testing::Test {
protected:
    std::filesystem::path file() const { return folder_ / "quelvo.ini"; }
    profile::Profile& profile() { return profile_; }

private:
    TempFolder folder_;
    profile::Profile profile_{folder_ / "quelvo.ini"};
};

} // namespace quelvo::test
