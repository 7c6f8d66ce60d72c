#include "geo/PlaceText.h"

#include "geo/Locator.h"
#include "geo/ReferencePlaces.h"
#include "geo/Trimmed.h"

#include <charconv>
#include <cmath>

namespace quelvo::geo {

namespace {

std::string Quoted(std::string_view text) {
    return "「" + std::string(text) + "」";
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
    const char* name;
    double limit;
};
constexpr Field latitudeField{"緯度", 90};
constexpr Field longitudeField{"経度", 180};

// The value, or the message naming the field.
std::optional<double> ReadField(std::string_view text, const Field& field, std::string& error) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        error = std::string(field.name) + "が入っていません";
        return std::nullopt;
    }
    const auto value = Degrees(trimmed);
    if (!value) {
        error = std::string(field.name) + "が数ではありません: " + Quoted(trimmed);
        return std::nullopt;
    }
    if (std::fabs(*value) > field.limit) {
        const std::string limit = std::to_string(static_cast<int>(field.limit));
        error = std::string(field.name) + "は -" + limit + " から " + limit +
                " までの度で入れてください: " + Quoted(trimmed);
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
                           "緯度と経度はコンマで区切って入れてください (例 35.68,139.77): " +
                               Quoted(Trimmed(text))};
    }
    return ParseLatLon(text.substr(0, comma), text.substr(comma + 1));
}

ParsedPlace ParseLocator(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    return ParsedPlace{std::nullopt, "ロケーターが正しくありません (2, 4, 6, 8 文字、例 PM95vq): " +
                                         Quoted(trimmed)};
}

ParsedPlace ParsePlace(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.find(',') != std::string_view::npos) {
        return ParseLatLonPair(trimmed);
    }
    if (const auto place = LocatorToLatLon(trimmed)) {
        return ParsedPlace{place, {}};
    }
    if (const ReferencePlace* known = FindReferencePlace(trimmed)) {
        return ParsedPlace{known->place, {}};
    }
    return ParsedPlace{std::nullopt,
                       "地点が分かりません。ロケーター、緯度,経度、または地名を入れてください: " +
                           Quoted(trimmed)};
}

} // namespace quelvo::geo
