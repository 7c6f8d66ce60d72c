#include "geo/Locator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelvo::geo {

namespace {

// Each pair of characters splits the cell above it: longitude first, then latitude.
struct Level {
    char first;    // 'A', '0' or 'a'
    int divisions; // 18 fields, 10 squares, 24 subsquares, 10 extended squares
};
constexpr std::array<Level, 4> levels{{{'A', 18}, {'0', 10}, {'a', 24}, {'0', 10}}};

// Cells of the finest level per degree: 2 degrees of longitude and 1 of latitude per square,
// split 24 x 10 below it.
constexpr double lonCellsPerDegree = 120;
constexpr double latCellsPerDegree = 240;
constexpr int finestCells = 18 * 10 * 24 * 10;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<int> Digit(char c, const Level& level) {
    const char folded = level.first == '0' ? c : Lower(c);
    const char first = level.first == '0' ? '0' : 'a';
    const int value = folded - first;
    if (value < 0 || value >= level.divisions) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool HasLocatorShape(std::string_view text) {
    const auto isLetter = [](char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return text.size() >= 4 && isLetter(text[0]) && isLetter(text[1]) && isDigit(text[2]) &&
           isDigit(text[3]);
}

std::optional<LatLon> LocatorToLatLon(std::string_view locator) {
    const std::size_t length = locator.size();
    if (length < 2 || length > 8 || length % 2 != 0) {
        return std::nullopt;
    }
    double lonCell = 0;
    double latCell = 0;
    double lonSize = 360;
    double latSize = 180;
    for (std::size_t pair = 0; pair < length / 2; ++pair) {
        const Level& level = levels[pair];
        const auto lon = Digit(locator[2 * pair], level);
        const auto lat = Digit(locator[2 * pair + 1], level);
        if (!lon || !lat) {
            return std::nullopt;
        }
        lonSize /= level.divisions;
        latSize /= level.divisions;
        lonCell += *lon * lonSize;
        latCell += *lat * latSize;
    }
    return LatLon{latCell + latSize / 2 - 90, lonCell + lonSize / 2 - 180};
}

std::string LatLonToLocator(LatLon place, int characters) {
    const int pairs = std::clamp(characters / 2, 1, static_cast<int>(levels.size()));
    // A hair of slack keeps a place on a cell's edge in the cell that starts there.
    constexpr double slack = 1e-9;
    const double lon = std::remainder(place.lon, 360.0); // -180..180
    const double lat = std::clamp(place.lat, -90.0, 90.0);
    std::array<int, 2> index{
        std::clamp(static_cast<int>(std::floor((lon + 180) * lonCellsPerDegree + slack)), 0,
                   finestCells - 1),
        std::clamp(static_cast<int>(std::floor((lat + 90) * latCellsPerDegree + slack)), 0,
                   finestCells - 1)};
    std::string locator;
    int cellsBelow = finestCells;
    for (int pair = 0; pair < pairs; ++pair) {
        const Level& level = levels[pair];
        cellsBelow /= level.divisions;
        for (int& i : index) {
            const int digit = i / cellsBelow;
            i %= cellsBelow;
            const char first = pair == 0 ? 'A' : level.first;
            locator += static_cast<char>(first + digit);
        }
    }
    return locator;
}

} // namespace quelvo::geo
