// Feeds arbitrary bytes to the country file's decoder and the callsign lookup: the decoder
// either refuses with a reason naming the file or hands back a table whose every alias leads
// to an entity on the Earth; a lookup in it, of every line of the input and of calls built
// from its aliases, ends with a verdict and a found entity of that table. The input's first
// line is also looked up in a small fixed table, so that the lookup's rules are explored
// where decoding would refuse the rest.

#include "geo/CallsignLookup.h"
#include "geo/CountryFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace quelvo::geo;

constexpr std::string_view fixedFile =
    "Japan: 25: 45: AS: 36.0: -138.0: -9.0: JA:\n JA,JA8<43.0/-141.0>,=JA1ZZZ;\n"
    "Rotuma Island: 32: 56: OC: -12.5: -177.1: -12.0: 3D2/r:\n =3D2RX;\n"
    "Guantanamo Bay: 08: 11: NA: 20.0: 75.2: 5.0: KG4:\n KG4;\n"
    "United States: 05: 08: NA: 37.5: 91.9: 5.0: K:\n K,W,=W1AW/KG4;\n";

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool OnTheEarth(LatLon place) {
    return std::fabs(place.lat) <= 90 && std::fabs(place.lon) <= 180;
}

void LookUp(const CountryTable& table, std::string_view call) {
    const CallsignEntity found = LookUpCallsign(table, call);
    Require((found.verdict == CallsignVerdict::found) == (found.entity != nullptr));
    if (found.entity != nullptr) {
        Require(found.entity >= table.entities.data() &&
                found.entity < table.entities.data() + table.entities.size());
        Require(OnTheEarth(found.place));
    }
}

void CheckTable(const CountryTable& table) {
    Require(!table.entities.empty());
    for (const auto* aliases : {&table.callsigns, &table.prefixes}) {
        for (const auto& [key, match] : *aliases) {
            Require(!key.empty() && match.entity < table.entities.size());
            Require(OnTheEarth(match.place));
        }
    }
    for (const auto& [prefix, entity] : table.primaryPrefixes) {
        Require(entity < table.entities.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const CountryFileLoad fixed = DecodeCountryFile(fixedFile, "fixed");
    Require(fixed.table != nullptr);
    const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
    LookUp(*fixed.table, firstLine);

    const CountryFileLoad load = DecodeCountryFile(bytes, "fuzz.dat");
    if (!load.table) {
        Require(load.error.find("fuzz.dat") != std::string::npos);
        return 0;
    }
    CheckTable(*load.table);
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        LookUp(*load.table, bytes.substr(start, end - start));
        start = end + 1;
    }
    for (const auto& [prefix, match] : load.table->prefixes) {
        for (const char* around : {"%1ABC", "%/P", "EA8/%", "%1AB/4", "%/MM"}) {
            std::string call(around);
            call.replace(call.find('%'), 1, prefix);
            LookUp(*load.table, call);
        }
    }
    return 0;
}
