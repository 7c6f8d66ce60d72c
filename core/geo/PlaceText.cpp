#include "geo/PlaceText.h"

#include "base/Trim.h"
#include "geo/Locator.h"
#include "geo/ReferencePlaces.h"
#include "text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace quelvo::geo {

namespace {

// The text as the operator typed it, inside a message's quotes.
std::string Refusal(TextId message, std::string_view text) {
    return FormatText(message, std::string(text).c_str());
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
    TextId missing;
    TextId notANumber;
    TextId outOfRange;
    double limit;
};
constexpr Field latitudeField{TextId::placeLatitudeMissing, TextId::placeLatitudeNotANumber,
                              TextId::placeLatitudeRange, 90};
constexpr Field longitudeField{TextId::placeLongitudeMissing, TextId::placeLongitudeNotANumber,
                               TextId::placeLongitudeRange, 180};

// The value, or the message naming the field.
std::optional<double> ReadField(std::string_view text, const Field& field, std::string& error) {
    const std::string_view trimmed = Trim(text, spaceTabAndLineEnds);
    if (trimmed.empty()) {
        error = Text(field.missing);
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
        return ParsedPlace{std::nullopt,
                           Refusal(TextId::placePairComma, Trim(text, spaceTabAndLineEnds))};
    }
    return ParseLatLon(text.substr(0, comma), text.substr(comma + 1));
}

ParsedPlace ParseLocator(std::string_view text) {
    const std::string_view trimmed = Trim(text, spaceTabAndLineEnds);
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    return ParsedPlace{std::nullopt, Refusal(TextId::placeBadLocator, trimmed)};
}

ParsedPlace ParsePlace(std::string_view text) {
    const std::string_view trimmed = Trim(text, spaceTabAndLineEnds);
    if (trimmed.find(',') != std::string_view::npos) {
        return ParseLatLonPair(trimmed);
    }
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    if (const ReferencePlace* known = FindReferencePlace(trimmed)) {
        return ParsedPlace{known->place, {}};
    }
    return ParsedPlace{std::nullopt, Refusal(TextId::placeUnknown, trimmed)};
}

} // namespace quelvo::geo
