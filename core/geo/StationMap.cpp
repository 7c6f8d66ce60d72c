#include "geo/StationMap.h"

#include "geo/GeoLog.h"
#include "geo/LabelLayout.h"
#include "geo/Locator.h"
#include "geo/MapNumbers.h"
#include "geo/ProjectedWorld.h"
#include "geo/ReferencePlaces.h"
#include "geo/StationProjection.h"
#include "geo/WorldAtlas.h"
#include "model/Bearing.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

namespace quelvo::geo {

namespace {

constexpr Colour coastColour{96, 118, 84};
constexpr Colour borderColour{150, 136, 112};
constexpr Colour gridColour{36, 66, 112, 120};
constexpr Colour labelColour{28, 46, 84};
constexpr Colour placeColour{176, 34, 34};
constexpr Colour placeLabelColour{48, 40, 40};
constexpr Colour rimColour{60, 80, 110};
constexpr Colour legendBackground{255, 255, 255, 210};

constexpr int bearingStep = 30;
constexpr int smallestSide = 16;
constexpr int fontDivisor = 80;
constexpr int smallestFontPixels = 10;
constexpr double placeAwayFromStationPixels = 8;
constexpr std::size_t keptWorlds = 8;

// Projected worlds by station, radius and atlas; the atlas pointer stands for the scale.
struct WorldKey {
    const WorldAtlas* atlas;
    LatLon station;
    double radiusKm;
    bool operator==(const WorldKey&) const = default;
};

std::shared_ptr<const ProjectedWorld> SharedWorld(const std::shared_ptr<const WorldAtlas>& atlas,
                                                  LatLon station, double radiusKm) {
    static std::mutex mutex;
    static std::deque<std::pair<WorldKey, std::shared_ptr<const ProjectedWorld>>> kept;
    const WorldKey key{atlas.get(), station, radiusKm};
    {
        const std::lock_guard lock(mutex);
        const auto found = std::ranges::find(kept, key, [](const auto& e) { return e.first; });
        if (found != kept.end()) {
            return found->second;
        }
    }
    // Projected outside the lock: two threads may both project the same map once.
    auto world = std::make_shared<const ProjectedWorld>(ProjectWorld(*atlas, station, radiusKm));
    const std::lock_guard lock(mutex);
    kept.emplace_front(key, world);
    if (kept.size() > keptWorlds) {
        kept.pop_back();
    }
    return world;
}

std::string CheckSpec(const StationMapSpec& spec) {
    if (!(std::fabs(spec.station.lat) <= 90 && std::fabs(spec.station.lon) <= 180)) {
        return std::string(text::Text(text::TextId::mapStationOffEarth));
    }
    if (!(spec.radiusKm >= smallestRadiusKm && spec.radiusKm <= largestRadiusKm)) {
        return text::FormatText(text::TextId::mapRadiusOutOfRange, std::to_string(smallestRadiusKm),
                                std::to_string(largestRadiusKm));
    }
    if (spec.side < smallestSide) {
        return std::string(text::Text(text::TextId::mapTooSmall));
    }
    return {};
}

// In place: a variant moved whole trips the compiler's uninitialized-value warning.
template <typename Op> void Add(std::vector<SceneOp>& ops, Op&& op) {
    ops.emplace_back(std::in_place_type<std::decay_t<Op>>, std::forward<Op>(op));
}

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// Builds the scene in layers drawn bottom up, but places the labels in the order of what
// matters most: the legend, the station mark and the bearings, then the distance rings, then
// the places by importance.
class SceneBuilder {
public:
    SceneBuilder(const StationMapSpec& spec, const TextMetrics& metrics)
        : spec_(spec), metrics_(metrics), frame_{spec.station, spec.radiusKm, spec.side},
          centre_{frame_.centre() + 0.5, frame_.centre() + 0.5}, radiusPx_(spec.side / 2.0),
          pixelsPerKm_(1 / frame_.kmPerPixel()), fontPixels_(MapFontPixels(spec.side)) {}

    MapScene build(const ProjectedWorld& world) {
        findPlaces();
        legend();
        rimAndStation();
        bearingLines();
        distanceRings();
        referencePlaces();
        MapScene scene{spec_.side, fontPixels_, {}};
        addWorld(world, scene.ops);
        for (auto* layer : {&rings_, &bearings_, &places_, &top_, &legend_}) {
            scene.ops.insert(scene.ops.end(), std::make_move_iterator(layer->begin()),
                             std::make_move_iterator(layer->end()));
        }
        return scene;
    }

private:
    struct Measured {
        std::string text;
        TextExtent extent;
    };

    Measured measure(std::string text) const {
        const TextExtent extent = metrics_.measure(text, fontPixels_);
        return {std::move(text), extent};
    }

    // A box of the text's size with its left edge at x, centred on y.
    static Box LeftMiddle(const TextExtent& extent, double x, double y) {
        return {x, y - extent.height / 2, extent.width, extent.height};
    }

    static Label InBox(const Measured& measured, const Box& box, Colour colour) {
        return Label{measured.text, {box.left, box.top + measured.extent.ascent}, colour};
    }

    bool insideDisc(const Box& box) const {
        const double dx =
            std::max(std::fabs(box.left - centre_.x), std::fabs(box.right() - centre_.x));
        const double dy =
            std::max(std::fabs(box.top - centre_.y), std::fabs(box.bottom() - centre_.y));
        return std::hypot(dx, dy) <= radiusPx_;
    }

    Point onPlane(const Point& km) const {
        return {km.x * pixelsPerKm_ + centre_.x, km.y * -pixelsPerKm_ + centre_.y};
    }

    std::vector<Polyline> onPlane(const std::vector<Polyline>& lines) const {
        std::vector<Polyline> out;
        out.reserve(lines.size());
        for (const Polyline& line : lines) {
            Polyline& pixels = out.emplace_back();
            pixels.reserve(line.size());
            for (const Point& p : line) {
                pixels.push_back(onPlane(p));
            }
        }
        return out;
    }

    void addWorld(const ProjectedWorld& world, std::vector<SceneOp>& ops) const {
        const StationMapPalette& palette = MapPalette();
        Add(ops, FillBox{{0, 0, double(spec_.side), double(spec_.side)}, palette.outside});
        Add(ops, FillArea{{}, {Circle{centre_, radiusPx_}}, palette.sea});
        FillArea land{onPlane(world.land), {}, palette.land};
        if (world.antipodeOnLand) {
            land.circles.push_back(Circle{centre_, earthRimKm * pixelsPerKm_});
        }
        StrokeLines coast{land.rings, true, coastColour};
        Add(ops, std::move(land));
        Add(ops, std::move(coast));
        Add(ops, StrokeLines{onPlane(world.borders), false, borderColour});
    }

    void distanceRings() {
        const double step = DistanceRingStepKm(spec_.radiusKm);
        // A ring on the rim would only hide the rim and crowd the bearing labels.
        constexpr double clearOfRim = 0.99;
        // Labelled along a bearing between two bearing lines, clear of both: 15°, or the next
        // such bearing round where a place or its label would be covered.
        constexpr int firstLabelBearing = 15;
        std::vector<Box> placeRooms;
        for (double km = step; km < spec_.radiusKm * clearOfRim; km += step) {
            const double r = km * pixelsPerKm_;
            Add(rings_, StrokeCircle{{centre_, r}, 1, gridColour, true});
            const Measured text = measure(KilometresText(km));
            if (placeRooms.empty()) {
                // Room for a label on any side of each dot.
                const double room = dotRadius_ + 2 + text.extent.height;
                for (const Box& dot : dotBoxes_) {
                    placeRooms.push_back({dot.left - room, dot.top - room, dot.width + 2 * room,
                                          dot.height + 2 * room});
                }
            }
            std::vector<Box> candidates;
            for (int bearing = firstLabelBearing; bearing < model::fullTurn;
                 bearing += bearingStep) {
                const double a = bearing * std::numbers::pi / 180;
                const Box box = LeftMiddle(text.extent, centre_.x + r * std::sin(a),
                                           centre_.y - r * std::cos(a));
                if (candidates.empty() || insideDisc(box)) {
                    candidates.push_back(box);
                }
            }
            if (const auto box = layout_.place(candidates, placeRooms)) {
                Add(rings_, InBox(text, *box, labelColour));
            }
        }
    }

    void bearingLines() {
        for (int bearing = 0; bearing < model::fullTurn; bearing += bearingStep) {
            const double a = bearing * std::numbers::pi / 180;
            const Point direction{std::sin(a), -std::cos(a)};
            Add(bearings_,
                StrokeLine{centre_,
                           centre_ + Point{direction.x * radiusPx_, direction.y * radiusPx_}, 1,
                           gridColour});
            const Measured text =
                measure(text::FormatText(text::TextId::mapBearing, std::to_string(bearing)));
            // Inside the rim, so that the corners of the square stay free for the legend; farther
            // in where the legend reaches over it on a small map.
            std::array<Box, 5> candidates;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                const double inset = text.extent.height * (1.3 + double(i));
                const Point at = centre_ + Point{direction.x * (radiusPx_ - inset),
                                                 direction.y * (radiusPx_ - inset)};
                candidates[i] = LeftMiddle(text.extent, at.x - text.extent.width / 2, at.y);
            }
            const auto box = layout_.place(candidates);
            if (!box) {
                continue;
            }
            Add(bearings_, InBox(text, *box, labelColour));
        }
    }

    // The places within the rim and clear of the station, and their dots.
    void findPlaces() {
        dotRadius_ = std::max(2.0, spec_.side / 400.0);
        for (const ReferencePlace& place : ReferencePlaces()) {
            const MapPixel pixel = PixelOfPlace(frame_, place.place);
            const Point at{pixel.x + 0.5, pixel.y + 0.5};
            const double fromCentre = std::hypot(at.x - centre_.x, at.y - centre_.y);
            if (fromCentre > radiusPx_ - dotRadius_ || fromCentre < placeAwayFromStationPixels) {
                continue;
            }
            shownPlaces_.push_back({place.name, at});
            dotBoxes_.push_back(
                {at.x - dotRadius_, at.y - dotRadius_, 2 * dotRadius_, 2 * dotRadius_});
        }
    }

    void referencePlaces() {
        const double gap = dotRadius_ + 2;
        for (const ShownPlace& place : shownPlaces_) {
            Add(places_, Dot{{place.at, dotRadius_}, placeColour});
        }
        // Over every dot.
        for (const ShownPlace& place : shownPlaces_) {
            const Point at = place.at;
            const Measured text = measure(std::string(place.name));
            const TextExtent& e = text.extent;
            // Right of the dot, else left, above or below it, else off a corner, within the rim.
            const double up = at.y - gap - e.height / 2;
            const double down = at.y + gap + e.height / 2;
            const double right = at.x + gap / 2;
            const double left = at.x - gap / 2 - e.width;
            const std::array all{LeftMiddle(e, at.x + gap, at.y),
                                 LeftMiddle(e, at.x - gap - e.width, at.y),
                                 LeftMiddle(e, at.x - e.width / 2, up),
                                 LeftMiddle(e, at.x - e.width / 2, down),
                                 LeftMiddle(e, right, up),
                                 LeftMiddle(e, left, up),
                                 LeftMiddle(e, right, down),
                                 LeftMiddle(e, left, down)};
            std::vector<Box> candidates;
            std::ranges::copy_if(all, std::back_inserter(candidates),
                                 [&](const Box& box) { return insideDisc(box); });
            if (const auto box = layout_.place(candidates, dotBoxes_)) {
                Add(places_, InBox(text, *box, placeLabelColour));
            }
        }
    }

    void rimAndStation() {
        // What was drawn beyond the radius is covered here: cheaper than clipping every line
        // to the disc.
        const double side = spec_.side;
        Add(top_, FillArea{{{{0, 0}, {side, 0}, {side, side}, {0, side}}},
                           {Circle{centre_, radiusPx_}},
                           MapPalette().outside});
        Add(top_, StrokeCircle{{centre_, radiusPx_ - 0.75}, 1.5, rimColour, false});
        const double mark = std::max(4.0, spec_.side / 150.0);
        const double width = 2;
        const Colour colour = MapPalette().station;
        Add(top_, StrokeCircle{{centre_, mark}, width, colour, false});
        Add(top_,
            StrokeLine{centre_ + Point{-mark * 2, 0}, centre_ + Point{mark * 2, 0}, width, colour});
        Add(top_,
            StrokeLine{centre_ + Point{0, -mark * 2}, centre_ + Point{0, mark * 2}, width, colour});
        const double reach = mark * 2 + width / 2;
        layout_.reserve({centre_.x - reach, centre_.y - reach, 2 * reach, 2 * reach});
    }

    void legend() {
        std::vector<Measured> lines;
        if (!spec_.name.empty()) {
            lines.push_back(measure(spec_.name));
        }
        lines.push_back(
            measure(spec_.locator.empty() ? LatLonToLocator(spec_.station, 6) : spec_.locator));
        lines.push_back(measure(text::FormatText(text::TextId::mapLegendLatLon,
                                                 DecimalText(spec_.station.lat, 2),
                                                 DecimalText(spec_.station.lon, 2))));
        lines.push_back(measure(
            text::FormatText(text::TextId::mapLegendRadius, KilometresText(spec_.radiusKm))));
        double width = 0;
        for (const Measured& line : lines) {
            width = std::max(width, line.extent.width);
        }
        const double height = lines.front().extent.height;
        const double pad = height * 0.3;
        const Box box{pad, pad, width + 2 * pad, height * lines.size() + 2 * pad};
        layout_.reserve(box);
        Add(legend_, FillBox{box, legendBackground});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Box line{box.left + pad, box.top + pad + i * height, lines[i].extent.width,
                           height};
            Add(legend_, InBox(lines[i], line, labelColour));
        }
        const Measured credit = measure(std::string(text::Text(text::TextId::mapCredit)));
        const Box creditBox{spec_.side - credit.extent.width - pad,
                            spec_.side - credit.extent.height - pad, credit.extent.width,
                            credit.extent.height};
        layout_.reserve(creditBox);
        Add(legend_, InBox(credit, creditBox, labelColour));
    }

    const StationMapSpec& spec_;
    const TextMetrics& metrics_;
    MapFrame frame_;
    Point centre_;
    double radiusPx_;
    double pixelsPerKm_;
    int fontPixels_;
    LabelLayout layout_;
    struct ShownPlace {
        std::string_view name;
        Point at;
    };
    std::vector<ShownPlace> shownPlaces_;
    std::vector<Box> dotBoxes_;
    double dotRadius_ = 0;
    std::vector<SceneOp> rings_;
    std::vector<SceneOp> bearings_;
    std::vector<SceneOp> places_;
    std::vector<SceneOp> top_;
    std::vector<SceneOp> legend_;
};

} // namespace

const StationMapPalette& MapPalette() {
    static constexpr StationMapPalette palette{
        {236, 236, 232}, {196, 222, 242}, {226, 222, 190}, {220, 20, 20}};
    return palette;
}

double DistanceRingStepKm(double radiusKm) {
    constexpr std::array<double, 13> roundSteps{10,  20,   25,   50,   100,  200, 250,
                                                500, 1000, 2000, 2500, 3000, 5000};
    constexpr double mostRings = 6;
    const auto found =
        std::ranges::find_if(roundSteps, [&](double step) { return step >= radiusKm / mostRings; });
    return found == roundSteps.end() ? roundSteps.back() : *found;
}

int MapFontPixels(int side) {
    return std::max(smallestFontPixels, side / fontDivisor);
}

StationMapScene DrawStationMap(const StationMapSpec& spec, const TextMetrics& metrics) {
    if (std::string refused = CheckSpec(spec); !refused.empty()) {
        return {std::nullopt, std::move(refused)};
    }
    const std::filesystem::path folder =
        spec.dataFolder.empty() ? WorldAtlasFolder() : spec.dataFolder;
    const AtlasLoad load =
        SharedWorldAtlas(folder / AtlasFileName(AtlasScaleForRadius(spec.radiusKm)));
    if (!load.atlas) {
        base::log::Warning(geoLog) << load.error;
        return {std::nullopt, load.error};
    }
    const auto world = SharedWorld(load.atlas, spec.station, spec.radiusKm);
    return {SceneBuilder(spec, metrics).build(*world), {}};
}

} // namespace quelvo::geo
