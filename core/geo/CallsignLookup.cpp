#include "geo/CallsignLookup.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quelvo::geo {

namespace {

// What follows a call about how the station works, and where it is in no entity.
constexpr std::array<std::string_view, 6> howItWorks{"P", "M", "A", "QRP", "QRPP", "LH"};
constexpr std::array<std::string_view, 2> atSeaOrInTheAir{"MM", "AM"};
// A call and the location before or after it.
constexpr std::size_t mostPieces = 2;

constexpr std::string_view guantanamoPrefix = "KG4";
constexpr std::size_t guantanamoLetters = 2;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasDigit(std::string_view text) {
    return std::ranges::any_of(text, IsDigit);
}

// Anything but found.
CallsignEntity Verdict(CallsignVerdict verdict) {
    return {verdict, nullptr, {}};
}

template <std::size_t size>
bool IsOneOf(std::string_view piece, const std::array<std::string_view, size>& words) {
    return std::ranges::find(words, piece) != words.end();
}

std::vector<std::string_view> Pieces(std::string_view call) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= call.size();) {
        const std::size_t slash = std::min(call.find('/', start), call.size());
        pieces.push_back(call.substr(start, slash - start));
        start = slash + 1;
    }
    return pieces;
}

// One of the United States' KG4 calls of their fourth area, under Guantanamo Bay's prefix.
bool IsUnitedStatesKG4(std::string_view call, std::size_t prefixLength) {
    const std::size_t after = call.size() - prefixLength;
    return call.substr(0, prefixLength) == guantanamoPrefix && after != 0 &&
           after != guantanamoLetters;
}

class Lookup {
public:
    explicit Lookup(const CountryTable& table) : table_(table) {}

    CallsignEntity whole(const std::string& call) const {
        if (const auto listed = table_.callsigns.find(call); listed != table_.callsigns.end()) {
            return found(listed->second);
        }
        if (const auto primary = table_.primaryPrefixes.find(call);
            primary != table_.primaryPrefixes.end()) {
            return found({primary->second, table_.entities[primary->second].place});
        }
        std::vector<std::string_view> pieces = Pieces(call);
        if (std::ranges::any_of(pieces, [](std::string_view piece) { return piece.empty(); })) {
            return Verdict(CallsignVerdict::malformed);
        }
        const auto isAtSea = [](std::string_view piece) { return IsOneOf(piece, atSeaOrInTheAir); };
        if (std::any_of(pieces.begin() + 1, pieces.end(), isAtSea)) {
            return Verdict(CallsignVerdict::atSea);
        }
        const auto isHowItWorks = [](std::string_view piece) { return IsOneOf(piece, howItWorks); };
        pieces.erase(std::remove_if(pieces.begin() + 1, pieces.end(), isHowItWorks), pieces.end());
        if (pieces.size() > mostPieces) {
            return Verdict(CallsignVerdict::malformed);
        }
        const CountryMatch* match =
            pieces.size() == 1 ? matchOf(pieces[0]) : located(pieces[0], pieces[1]);
        if (match != nullptr) {
            return found(*match);
        }
        return Verdict(HasDigit(call) ? CallsignVerdict::noEntity : CallsignVerdict::notACallsign);
    }

private:
    CallsignEntity found(const CountryMatch& match) const {
        return {CallsignVerdict::found, &table_.entities[match.entity], match.place};
    }

    // A call with a digit moving it to another call area, or with its location.
    const CountryMatch* located(std::string_view first, std::string_view second) const {
        if (second.size() == 1 && IsDigit(second.front())) {
            std::string moved(first);
            if (const std::size_t digit = moved.find_last_of("0123456789");
                digit != std::string::npos) {
                moved[digit] = second.front();
                if (const CountryMatch* match = matchOf(moved)) {
                    return match;
                }
            }
            return matchOf(first);
        }
        return matchOf(second.size() < first.size() ? second : first);
    }

    // A call or a location: as the file lists it, else by its longest prefix.
    const CountryMatch* matchOf(std::string_view text) const {
        const std::string key(text);
        if (const auto listed = table_.callsigns.find(key); listed != table_.callsigns.end()) {
            return &listed->second;
        }
        if (!HasDigit(text)) {
            const auto prefix = table_.prefixes.find(key);
            return prefix == table_.prefixes.end() ? nullptr : &prefix->second;
        }
        for (std::size_t length = std::min(text.size(), table_.longestPrefix); length > 0;
             --length) {
            const auto prefix = table_.prefixes.find(key.substr(0, length));
            if (prefix != table_.prefixes.end() && !IsUnitedStatesKG4(text, length)) {
                return &prefix->second;
            }
        }
        return nullptr;
    }

    const CountryTable& table_;
};

} // namespace

bool MayBeCallsign(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsCallsignCharacter) &&
           std::ranges::any_of(text, IsLetter);
}

CallsignEntity LookUpCallsign(const CountryTable& table, std::string_view text) {
    if (!MayBeCallsign(text)) {
        return Verdict(CallsignVerdict::notACallsign);
    }
    return Lookup(table).whole(CountryFileKey(text));
}

} // namespace quelvo::geo
