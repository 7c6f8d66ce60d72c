#pragma once
// A profile of its own in a temporary folder (QUELVO_PROFILE) with a country file beside it,
// so that a test looks callsigns up in a file it chose, as the program does in the operator's.
// The small one is hand-made: a few entities, with overrides, listed calls and a WAE entity.

#include "base/Utf8Path.h"
#include "geo/CountryFile.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace quelvo::test {

inline const std::filesystem::path smallCountryFile = QUELVO_SMALL_COUNTRY_FILE;
// The file the build ships with the program.
inline const std::filesystem::path shippedCountryFile =
    std::filesystem::path(QUELVO_COUNTRY_FILE_DIR) / geo::countryFileName;

// Without a file (std::nullopt), the profile has none beside it; a test program has no
// shipped one beside itself either.
class CountryFileBesideProfile {
public:
    explicit CountryFileBesideProfile(
        const std::optional<std::filesystem::path>& countryFile = smallCountryFile)
        : profile_("QUELVO_PROFILE", base::Utf8Path(folder_ / "quelvo.ini")) {
        if (countryFile) {
            std::filesystem::copy_file(*countryFile, path());
        }
    }

    // Replaces the country file beside the profile with `text`.
    void write(std::string_view text) const {
        std::ofstream(path(), std::ios::binary | std::ios::trunc) << text;
    }
    std::filesystem::path path() const { return folder_ / geo::countryFileName; }

private:
    TempFolder folder_{"quelvo-country-file"};
    ScopedEnvironment profile_;
};

} // namespace quelvo::test
