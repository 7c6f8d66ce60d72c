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
std::string Refusal(text::TextId message, std::string_view text) {
    return text::FormatText(message, std::string(text).c_str());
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
        return ParsedPlace{std::nullopt, Refusal(text::TextId::placePairComma,
                                                 base::Trim(text, base::spaceTabAndLineEnds))};
    }
    return ParseLatLon(text.substr(0, comma), text.substr(comma + 1));
}

ParsedPlace ParseLocator(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    return ParsedPlace{std::nullopt, Refusal(text::TextId::placeBadLocator, trimmed)};
}

ParsedPlace ParsePlace(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    if (trimmed.find(',') != std::string_view::npos) {
        return ParseLatLonPair(trimmed);
    }
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    if (const ReferencePlace* known = FindReferencePlace(trimmed)) {
        return ParsedPlace{known->place, {}};
    }
    return ParsedPlace{std::nullopt, Refusal(text::TextId::placeUnknown, trimmed)};
}

} // namespace quelvo::geo
