// Random bytes as a profile: reads and a write must neither crash nor break what they promise.
// Input: one byte choosing the names, one byte giving the value's length, the value, then the
// profile text.

#include "profile/IniText.h"
#include "profile/Profile.h"
#include "profile/TextEncoding.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> sections{"Settings", "STR", "Ports", " s "};
constexpr std::array<std::string_view, 4> keys{"map", "MAP1", "COM3", " k "};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Each write is flushed to disk; in memory (tmpfs) that costs nothing and the fuzzer stays fast.
fs::path FastTemporaryFolder() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

const fs::path& ProfileFile() {
    // One folder for the whole run, removed when the fuzzer exits.
    static const quelvo::test::TempFolder folder("quelvo-fuzz", FastTemporaryFolder());
    static const fs::path file = folder / "quelvo.ini";
    return file;
}

void WriteFile(std::string_view bytes) {
    std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 2) {
        return 0;
    }
    const auto selector = static_cast<unsigned char>(input[0]);
    const std::size_t valueLength =
        std::min<std::size_t>(static_cast<unsigned char>(input[1]), input.size() - 2);
    const std::string_view value = input.substr(2, valueLength);
    const std::string_view text = input.substr(2 + valueLength);
    const std::string_view section = sections[selector % sections.size()];
    const std::string_view key = keys[(selector / sections.size()) % keys.size()];
    const std::string_view otherKey = keys[(selector / 16 + 1) % keys.size()];

    using namespace quelvo;
    const auto before = profile::ini::FindValue(text, section, otherKey);
    const auto edited = profile::ini::WithValue(text, section, key, value);
    if (edited) {
        Check(profile::ini::FindValue(*edited, section, key) == value);
        if (otherKey != key) {
            Check(profile::ini::FindValue(*edited, section, otherKey) == before);
        }
    }
    Check(profile::IsValidUtf8(profile::ToUtf8(value)));

    // The same through the store on a real file; a write of an acceptable value must succeed.
    WriteFile(text);
    profile::Profile profile(ProfileFile());
    Check(profile::IsValidUtf8(profile.GetProfileString(section, key, "")));
    for (const auto& [name, stored] : profile.profileSection(section)) {
        Check(profile::IsValidUtf8(name) && profile::IsValidUtf8(stored) &&
              stored.size() <= profile::Profile::maxTextBytes);
    }
    profile.GetProfileInt(section, key, -1);
    Check(profile.WriteProfileString(section, key, value) == edited.has_value());
    return 0;
}
