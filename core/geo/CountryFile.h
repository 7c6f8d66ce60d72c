#pragma once
// The country file, cty.dat: the DXCC entities (and those only on the WAE list) with the
// prefixes and callsigns that belong to them, which operators renew every few weeks.
// Format: https://country-files.com/cty/backup/format.htm
//
// A record is eight fields, each ended by ':', then its alias prefixes separated by ',' and
// ended by ';', on as many lines as it takes:
//
//     Canary Islands:           33:  36:  AF:   28.32:    15.85:     0.0:  EA8:
//         AM8,AN8,AO8,EA8,EB8,EC8,ED8,EE8,EF8,EG8,EH8,=EF8X<28.12/15.43>;
//
// The fields: name, CQ zone, ITU zone, continent, latitude (north positive), longitude (WEST
// positive: the sign is turned here, so that every LatLon of the program is east positive),
// UTC offset, primary prefix ("*" before it for an entity counted only on the WAE list; a
// "/" and a letter for an entity that shares its country's prefix, as "3D2/r" for Rotuma).
// An alias starting with '=' is a whole callsign, matched only exactly. After an alias, in
// any order: (CQ zone) [ITU zone] <latitude/longitude> {continent} ~UTC offset~, which hold
// for that alias instead of its entity's.
//
// Decoding is strict about the structure and the fields the program uses (a file cut short
// or not a country file is refused, naming its line), and reads the zones, continents and
// offsets only as far as to know the structure holds.

#include "geo/LatLon.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quelvo::geo {

struct CountryEntity {
    std::string name;   // as the file spells it: "Canary Islands"
    std::string prefix; // the primary prefix in upper case, without the WAE mark: "EA8", "3D2/R"
    LatLon place;       // where the file places it, east positive
};

// Where an alias leads: its entity, and the place to turn to (the alias's own, else its
// entity's).
struct CountryMatch {
    std::size_t entity = 0; // index into CountryTable::entities
    LatLon place;
};

// Keys in upper case. An alias listed under two entities keeps the first (the file lists a
// few calls under both an entity and a WAE entity inside it).
struct CountryTable {
    std::vector<CountryEntity> entities;
    std::unordered_map<std::string, CountryMatch> callsigns; // the '=' aliases
    std::unordered_map<std::string, CountryMatch> prefixes;  // the others
    std::unordered_map<std::string, std::size_t> primaryPrefixes;
    std::size_t longestPrefix = 0;
};

// The characters of a callsign or prefix in the file: letters, digits and '/'.
bool IsCallsignCharacter(char c);
// A call or prefix as the table keys it: in upper case.
std::string CountryFileKey(std::string_view text);

struct CountryFileLoad {
    std::shared_ptr<const CountryTable> table; // null on failure
    std::string error;                         // why, for the operator, naming the file (UTF-8)
};

// Decodes the file's text; `name` is the file named in an error.
CountryFileLoad DecodeCountryFile(std::string_view text, std::string_view name);
// Reads and decodes one file.
CountryFileLoad LoadCountryFile(const std::filesystem::path& path);
// The same, decoded once per path while the file keeps its size and modification time, so
// that a file renewed while the program runs is read again; a failure is tried again next
// time. Any thread.
CountryFileLoad SharedCountryFile(const std::filesystem::path& path);

inline constexpr std::string_view countryFileName = "cty.dat";

// The country file the program reads: the operator's own cty.dat beside the profile when it
// exists, else the one shipped with the program (in its data folder, see ProgramDataPath).
// Present beside the profile is what makes it the newer one: an operator who renews the file
// puts it there, and a file edited by hand or from another edition, without the version entry
// some files carry, is still the one meant.
std::filesystem::path CountryFilePath(const std::filesystem::path& executable,
                                      const std::filesystem::path& profile);
// The same for the running program and its profile.
std::filesystem::path CountryFilePath();

} // namespace quelvo::geo
