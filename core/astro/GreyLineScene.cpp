#include "astro/GreyLineScene.h"

#include "astro/Body.h"
#include "astro/BodyPosition.h"
#include "astro/SubsolarPoint.h"
#include "geo/StationMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace quelvo::astro {

namespace {

constexpr double degree = std::numbers::pi / 180;
// The shade is found row by row: samples this far apart along a row, each change between day
// and night narrowed down by halving to a tenth of a pixel. A run of night shorter than a step,
// where the night side only grazes a row, may be missed: a sliver under the terminator line,
// for half the cost of a step half as long.
constexpr double sampleStepPixels = 24;
constexpr double edgeTolerancePixels = 0.1;
// Rows of the shade: about this many over the map's side, at least a pixel high.
constexpr int shadeRows = 300;
// The lines are traced around the Sun's circle at this step.
constexpr double lineStepDegrees = 0.5;
// A step of a line longer than this share of the map's side crosses the far side of the
// world, where the projection tears apart: the line breaks there.
constexpr double lineTearFraction = 0.1;

// The place at an angle (degrees) from a centre toward a bearing on the sphere.
geo::LatLon PlaceFrom(geo::LatLon centre, double bearingDegrees, double angleDegrees) {
    const double lat = centre.lat * degree;
    const double bearing = bearingDegrees * degree;
    const double angle = angleDegrees * degree;
    const double toLat = std::asin(std::sin(lat) * std::cos(angle) +
                                   std::cos(lat) * std::sin(angle) * std::cos(bearing));
    const double toLon =
        centre.lon * degree + std::atan2(std::sin(bearing) * std::sin(angle) * std::cos(lat),
                                         std::cos(angle) - std::sin(lat) * std::sin(toLat));
    return {toLat / degree, std::remainder(toLon / degree, 360.0)};
}

class ShadeTracer {
public:
    ShadeTracer(const geo::MapFrame& frame, geo::LatLon subsolar)
        : frame_(frame), subsolar_(subsolar) {}

    // Rectangles of night, row by row, within the map's inscribed circle.
    std::vector<geo::Polyline> rings() const {
        std::vector<geo::Polyline> rings;
        const double radius = frame_.side / 2.0;
        const double centre = frame_.centre();
        const double rowHeight = std::max(1.0, static_cast<double>(frame_.side) / shadeRows);
        for (double top = centre - radius; top < centre + radius; top += rowHeight) {
            const double bottom = std::min(top + rowHeight, centre + radius);
            const double y = (top + bottom) / 2;
            const double halfChord =
                std::sqrt(std::max(0.0, radius * radius - (y - centre) * (y - centre)));
            addRow(centre - halfChord, centre + halfChord, y, top, bottom, rings);
        }
        return rings;
    }

private:
    bool isNight(double x, double y) const {
        const std::optional<geo::LatLon> place =
            geo::PlaceOnPlane(frame_.station, geo::PlaneOfPixel(frame_, {x, y}));
        return place && SunElevationAt(subsolar_, *place) < 0;
    }

    // Where between a and b (night at a differs from night at b) the row changes.
    double edgeBetween(double a, double b, double y, bool nightAtA) const {
        while (std::fabs(b - a) > edgeTolerancePixels) {
            const double middle = (a + b) / 2;
            (isNight(middle, y) == nightAtA ? a : b) = middle;
        }
        return (a + b) / 2;
    }

    void addRow(double left, double right, double y, double top, double bottom,
                std::vector<geo::Polyline>& rings) const {
        if (right <= left) {
            return;
        }
        const int steps =
            std::max(1, static_cast<int>(std::ceil((right - left) / sampleStepPixels)));
        const double step = (right - left) / steps;
        bool night = isNight(left, y);
        double runStart = left;
        double previous = left;
        for (int i = 1; i <= steps; ++i) {
            const double x = i == steps ? right : left + i * step;
            const bool nightHere = isNight(x, y);
            if (nightHere != night) {
                const double edge = edgeBetween(previous, x, y, night);
                if (night) {
                    rings.push_back(Rectangle(runStart, edge, top, bottom));
                }
                runStart = edge;
                night = nightHere;
            }
            previous = x;
        }
        if (night) {
            rings.push_back(Rectangle(runStart, right, top, bottom));
        }
    }

    static geo::Polyline Rectangle(double left, double right, double top, double bottom) {
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }

    const geo::MapFrame& frame_;
    geo::LatLon subsolar_;
};

// The places where the Sun stands at elevationDegrees, as lines on the map, broken where they
// leave the inscribed circle or tear across the far side.
std::vector<geo::Polyline> SunCircleLines(const geo::MapFrame& frame, geo::LatLon subsolar,
                                          double elevationDegrees) {
    std::vector<geo::Polyline> lines;
    geo::Polyline line;
    const double tear = frame.side * lineTearFraction;
    const auto breakLine = [&] {
        if (line.size() > 1) {
            lines.push_back(std::move(line));
        }
        line.clear();
    };
    for (double bearing = 0; bearing <= 360; bearing += lineStepDegrees) {
        const geo::LatLon place = PlaceFrom(subsolar, bearing, 90 - elevationDegrees);
        const geo::PlanePoint plane = geo::ProjectFromStation(frame.station, place);
        if (std::hypot(plane.eastKm, plane.northKm) > frame.radiusKm) {
            breakLine();
            continue;
        }
        const geo::MapPixel pixel = geo::PixelOfPlane(frame, plane);
        const geo::Point point{pixel.x, pixel.y};
        if (!line.empty() && std::hypot(point.x - line.back().x, point.y - line.back().y) > tear) {
            breakLine();
        }
        line.push_back(point);
    }
    breakLine();
    return lines;
}

// A body's bearing at the rim: a dot when it is up, a ring when it is below the horizon.
void AddRimMark(const geo::MapFrame& frame, const SkyPosition& position, geo::Colour colour,
                std::vector<geo::SceneOp>& ops) {
    const double markRadius = std::max(3.0, frame.side / 120.0);
    const double fromCentre = frame.side / 2.0 - markRadius - 2;
    const geo::Point at{frame.centre() + fromCentre * std::sin(position.azimuth * degree),
                        frame.centre() - fromCentre * std::cos(position.azimuth * degree)};
    const geo::Circle mark{at, markRadius};
    if (position.elevation >= 0) {
        ops.push_back(geo::Dot{mark, colour});
        ops.push_back(geo::StrokeCircle{mark, 1, GreyLineColours().markRim});
    } else {
        ops.push_back(geo::StrokeCircle{mark, 2, colour});
    }
}

} // namespace

const GreyLinePalette& GreyLineColours() {
    static constexpr GreyLinePalette palette{{10, 20, 60, 96}, {70, 70, 80},    {110, 110, 140},
                                             {250, 190, 20},   {200, 200, 210}, {60, 60, 60}};
    return palette;
}

double SunElevationAt(geo::LatLon subsolar, geo::LatLon place) {
    const double cosine = std::sin(subsolar.lat * degree) * std::sin(place.lat * degree) +
                          std::cos(subsolar.lat * degree) * std::cos(place.lat * degree) *
                              std::cos((place.lon - subsolar.lon) * degree);
    return 90 - std::acos(std::clamp(cosine, -1.0, 1.0)) / degree;
}

geo::MapScene GreyLineScene(const geo::MapFrame& frame,
                            std::chrono::system_clock::time_point when) {
    geo::MapScene scene;
    scene.side = frame.side;
    scene.fontPixels = geo::MapFontPixels(frame.side);
    const geo::LatLon subsolar = SubsolarPoint(when);
    const GreyLinePalette& colours = GreyLineColours();
    scene.ops.push_back(geo::FillArea{ShadeTracer(frame, subsolar).rings(), {}, colours.night});
    scene.ops.push_back(geo::StrokeLines{SunCircleLines(frame, subsolar, civilTwilightDegrees),
                                         false, colours.twilight});
    scene.ops.push_back(
        geo::StrokeLines{SunCircleLines(frame, subsolar, 0), false, colours.terminator});
    AddRimMark(frame, BodyPosition(Body::moon, frame.station, 0, when, Refraction::none),
               colours.moon, scene.ops);
    AddRimMark(frame, BodyPosition(Body::sun, frame.station, 0, when, Refraction::none),
               colours.sun, scene.ops);
    return scene;
}

} // namespace quelvo::astro
