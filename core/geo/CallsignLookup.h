#pragma once
// What a callsign or prefix names in the country file: its entity, and where the antenna
// turns for it. Letters are taken in either case.
//
// The rules, in order:
// - The whole text as a callsign the file lists ("3D2AG/P"), or as an entity's primary prefix
//   ("3D2/R" names Rotuma, "GM/S" Shetland, "KG4" Guantanamo Bay).
// - Otherwise the text is split at '/' into a call and what stands before or after it:
//   - At sea or in the air (/MM, /AM) a station is in no entity.
//   - How the station works (/P, /M, /A, /QRP, /QRPP, /LH) is left out.
//   - A digit after the call ("JA1ABC/4") moves the call to that call area: the call with its
//     last digit replaced is looked up ("JA4ABC", still Japan), else the call as it is. Most
//     countries keep their entity so; Russia's does not ("UA3ABC/9" is in Asiatic Russia).
//   - A location before or after the call ("EA8/DL1ABC", "DL1ABC/EA8", "W1AW/KH6") names the
//     location's entity: of the two pieces, the shorter (the first when both are as long).
//   - Three pieces left, or an empty one, are no callsign.
// - A call or location is the callsign the file lists, else the longest prefix it lists that
//   the piece starts with ("W1AW" under "W"). A piece without a digit must be a prefix the file
//   lists whole ("F", "DL"), so that a word is not taken for a call by its first letters.
// - Guantanamo Bay's prefix KG4 takes calls with two letters after it ("KG4AB") and itself:
//   the United States give KG4 calls with one or three letters in their fourth call area.
//
// Texts that are places come first: the place entry reads a locator ("PM95", and a two-letter
// field such as "DL") and a reference place's name before a callsign (see ParsePlace).

#include "geo/CountryFile.h"
#include "geo/LatLon.h"

#include <string_view>

namespace quelvo::geo {

enum class CallsignVerdict {
    found,
    notACallsign, // characters no call has, no letter, or a word the file does not list
    malformed,    // an empty piece, or more pieces than a call and its location
    atSea,        // maritime or aeronautical mobile
    noEntity,     // shaped as a call, but no entity of the file takes it
};

struct CallsignEntity {
    CallsignVerdict verdict = CallsignVerdict::notACallsign;
    const CountryEntity* entity = nullptr; // in the table looked up in, when found
    LatLon place;                          // where to turn, when found
};

// Letters, digits and '/' only, with a letter among them: what may be a call, before the
// country file is read to know.
bool MayBeCallsign(std::string_view text);

CallsignEntity LookUpCallsign(const CountryTable& table, std::string_view text);

} // namespace quelvo::geo
