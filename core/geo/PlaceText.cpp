#include "geo/PlaceText.h"

#include "base/Trim.h"
#include "geo/CallsignLookup.h"
#include "geo/CountryFile.h"
#include "geo/Locator.h"
#include "geo/ReferencePlaces.h"
#include "text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace quelvo::geo {

namespace {

// The text as the operator typed it, inside a message's quotes.
std::string Refusal(text::TextId message, std::string_view text) {
    return text::FormatText(message, std::string(text).c_str());
}

ParsedPlace Accepted(LatLon place, std::string entity = {}) {
    return ParsedPlace{place, {}, std::move(entity)};
}

ParsedPlace Refused(std::string error) {
    return ParsedPlace{std::nullopt, std::move(error), {}};
}

// Decimal degrees: the whole text a finite number, a leading '+' allowed.
std::optional<double> Degrees(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

struct Field {
    text::TextId missing;
    text::TextId notANumber;
    text::TextId outOfRange;
    double limit;
};
constexpr Field latitudeField{text::TextId::placeLatitudeMissing,
                              text::TextId::placeLatitudeNotANumber,
                              text::TextId::placeLatitudeRange, 90};
constexpr Field longitudeField{text::TextId::placeLongitudeMissing,
                               text::TextId::placeLongitudeNotANumber,
                               text::TextId::placeLongitudeRange, 180};

// The value, or the message naming the field.
std::optional<double> ReadField(std::string_view text, const Field& field, std::string& error) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (trimmed.empty()) {
        error = text::Text(field.missing);
        return std::nullopt;
    }
    const auto value = Degrees(trimmed);
    if (!value) {
        error = Refusal(field.notANumber, trimmed);
        return std::nullopt;
    }
    if (std::fabs(*value) > field.limit) {
        error = Refusal(field.outOfRange, trimmed);
        return std::nullopt;
    }
    return value;
}

} // namespace

ParsedPlace ParseLatLon(std::string_view latitude, std::string_view longitude) {
    ParsedPlace parsed;
    const auto lat = ReadField(latitude, latitudeField, parsed.error);
    if (!lat) {
        return parsed;
    }
    const auto lon = ReadField(longitude, longitudeField, parsed.error);
    if (!lon) {
        return parsed;
    }
    parsed.place = LatLon{*lat, *lon};
    return parsed;
}

ParsedPlace ParseLatLonPair(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        return Refused(
            Refusal(text::TextId::placePairComma, base::Trim(text, base::spaceTabAndLineEnds)));
    }
    return ParseLatLon(text.substr(0, comma), text.substr(comma + 1));
}

ParsedPlace ParseLocator(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (const auto place = LocatorToLatLon(trimmed)) {
        return Accepted(*place);
    }
    return Refused(Refusal(text::TextId::placeBadLocator, trimmed));
}

ParsedPlace ParsePlace(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (trimmed.find(',') != std::string_view::npos) {
        return ParseLatLonPair(trimmed);
    }
    if (const auto place = LocatorToLatLon(trimmed)) {
        return Accepted(*place);
    }
    if (HasLocatorShape(trimmed)) {
        return ParseLocator(trimmed);
    }
    if (const ReferencePlace* known = FindReferencePlace(trimmed)) {
        return Accepted(known->place);
    }
    return ParseCallsign(trimmed);
}

ParsedPlace ParseCallsign(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (!MayBeCallsign(trimmed)) {
        return Refused(Refusal(text::TextId::placeUnknown, trimmed));
    }
    const CountryFileLoad countries = SharedCountryFile(CountryFilePath());
    if (!countries.table) {
        return Refused(
            text::FormatText(text::TextId::placeNoCountryFile, trimmed, countries.error));
    }
    const CallsignEntity found = LookUpCallsign(*countries.table, trimmed);
    switch (found.verdict) {
    case CallsignVerdict::found:
        return Accepted(found.place, found.entity->name);
    case CallsignVerdict::notACallsign:
        break;
    case CallsignVerdict::malformed:
        return Refused(Refusal(text::TextId::placeBadCallsign, trimmed));
    case CallsignVerdict::atSea:
        return Refused(Refusal(text::TextId::placeCallsignAtSea, trimmed));
    case CallsignVerdict::noEntity:
        return Refused(Refusal(text::TextId::placeNoEntity, trimmed));
    }
    return Refused(Refusal(text::TextId::placeUnknown, trimmed));
}

} // namespace quelvo::geo
