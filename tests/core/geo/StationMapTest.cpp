#include "geo/StationMap.h"

#include "geo/Locator.h"
#include "tests/support/ProportionalTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::geo {
namespace {

const std::filesystem::path dataFolder = QUELVO_WORLD_ATLAS_DIR;

constexpr LatLon tokyo{35.68, 139.77};
constexpr LatLon madrid{40.4168, -3.7038};

const test::ProportionalTextMetrics metrics;

StationMapSpec Spec(LatLon station, double radiusKm, int side) {
    StationMapSpec spec;
    spec.station = station;
    spec.name = "JA1ZZZ";
    spec.radiusKm = radiusKm;
    spec.side = side;
    spec.dataFolder = dataFolder;
    return spec;
}

MapScene Scene(const StationMapSpec& spec) {
    StationMapScene drawn = DrawStationMap(spec, metrics);
    EXPECT_TRUE(drawn.scene) << drawn.error;
    return drawn.scene ? std::move(*drawn.scene) : MapScene{};
}

template <typename Op> std::vector<Op> OpsOf(const MapScene& scene) {
    std::vector<Op> ops;
    for (const SceneOp& op : scene.ops) {
        if (const auto* found = std::get_if<Op>(&op)) {
            ops.push_back(*found);
        }
    }
    return ops;
}

struct PlacedLabel {
    std::string text;
    Box box;
};

// Where each label's text lies, measured independently of the map.
std::vector<PlacedLabel> LabelBoxes(const MapScene& scene) {
    std::vector<PlacedLabel> boxes;
    for (const Label& label : OpsOf<Label>(scene)) {
        const TextExtent e = metrics.measure(label.text, scene.fontPixels);
        boxes.push_back(
            {label.text, {label.baseline.x, label.baseline.y - e.ascent, e.width, e.height}});
    }
    return boxes;
}

std::optional<PlacedLabel> Find(const std::vector<PlacedLabel>& labels, std::string_view text) {
    const auto found = std::ranges::find(labels, text, &PlacedLabel::text);
    return found == labels.end() ? std::nullopt : std::optional(*found);
}

// Everything drawn in the station's colour.
Box StationMarkBox(const MapScene& scene) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    const auto grow = [&](double x, double y, double reach) {
        left = std::min(left, x - reach);
        right = std::max(right, x + reach);
        top = std::min(top, y - reach);
        bottom = std::max(bottom, y + reach);
    };
    const Colour colour = MapPalette().station;
    for (const StrokeCircle& c : OpsOf<StrokeCircle>(scene)) {
        if (c.colour == colour) {
            grow(c.circle.centre.x, c.circle.centre.y, c.circle.radius + c.width / 2);
        }
    }
    for (const StrokeLine& l : OpsOf<StrokeLine>(scene)) {
        if (l.colour == colour) {
            grow(l.from.x, l.from.y, l.width / 2);
            grow(l.to.x, l.to.y, l.width / 2);
        }
    }
    return {left, top, right - left, bottom - top};
}

TEST(StationMapTest, RefusesWhatCannotBeDrawn) {
    const struct {
        const char* what;
        LatLon station;
        double radiusKm;
        int side;
        std::filesystem::path folder;
        const char* says;
    } cases[] = {
        {"radius under 100 km", tokyo, 50, 400, dataFolder, "100"},
        {"radius past the rim", tokyo, 20038, 400, dataFolder, "20037"},
        {"a station off the Earth", {91, 0}, 5000, 400, dataFolder, "局の位置"},
        {"a picture too small", tokyo, 5000, 15, dataFolder, "小さすぎ"},
        {"no atlas", tokyo, 5000, 400, "/nonexistent/world-atlas", "/nonexistent/world-atlas"},
    };
    for (const auto& c : cases) {
        StationMapSpec spec = Spec(c.station, c.radiusKm, c.side);
        spec.dataFolder = c.folder;
        const StationMapScene drawn = DrawStationMap(spec, metrics);
        EXPECT_FALSE(drawn.scene) << c.what;
        EXPECT_NE(drawn.error.find(c.says), std::string::npos) << c.what << ": " << drawn.error;
    }
}

TEST(DistanceRingStepTest, RoundStepsGiveThreeToSixRings) {
    EXPECT_EQ(DistanceRingStepKm(20000), 5000);
    EXPECT_EQ(DistanceRingStepKm(3000), 500);
    EXPECT_EQ(DistanceRingStepKm(500), 100);
    EXPECT_EQ(DistanceRingStepKm(100), 20);
    for (double radius = smallestRadiusKm; radius <= largestRadiusKm; radius *= 1.01) {
        const double rings = std::floor(radius / DistanceRingStepKm(radius));
        EXPECT_GE(rings, 3) << radius;
        EXPECT_LE(rings, 6) << radius;
    }
}

struct LabelCase {
    const char* what;
    LatLon station;
    double radiusKm;
    int side;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.what;
}

class StationMapLabelTest : public ::testing::TestWithParam<LabelCase> {};

// However crowded, no label covers another, the station's mark or the legend, and every
// place's label stays within the rim.
TEST_P(StationMapLabelTest, NoLabelCoversAnother) {
    const LabelCase& c = GetParam();
    const MapScene scene = Scene(Spec(c.station, c.radiusKm, c.side));
    const std::vector<PlacedLabel> labels = LabelBoxes(scene);
    ASSERT_GT(labels.size(), 12u) << "the legend, the bearings and some places at least";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                << labels[i].text << " on " << labels[j].text;
        }
    }
    const Box mark = StationMarkBox(scene);
    const std::vector<FillBox> boxes = OpsOf<FillBox>(scene);
    ASSERT_EQ(boxes.size(), 2u) << "the square and the legend";
    const Box legend = boxes[1].box;
    const double centre = scene.side / 2 + 0.5;
    for (const PlacedLabel& label : labels) {
        EXPECT_FALSE(label.box.intersects(mark)) << label.text;
        const Box& b = label.box;
        const bool inLegend = b.left >= legend.left && b.right() <= legend.right() &&
                              b.top >= legend.top && b.bottom() <= legend.bottom();
        EXPECT_TRUE(inLegend || !b.intersects(legend)) << label.text;
    }
    for (const Dot& dot : OpsOf<Dot>(scene)) {
        EXPECT_LE(std::hypot(dot.circle.centre.x - centre, dot.circle.centre.y - centre),
                  scene.side / 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndRadii, StationMapLabelTest,
    ::testing::Values(LabelCase{"Tokyo at the first start's size", tokyo, 20000, 312},
                      LabelCase{"Tokyo, a small window", tokyo, 20000, 200},
                      LabelCase{"Tokyo, 20,000 km at 500", tokyo, 20000, 500},
                      LabelCase{"Tokyo, 20,000 km at 1000", tokyo, 20000, 1000},
                      LabelCase{"Tokyo, 10,000 km", tokyo, 10000, 312},
                      LabelCase{"Tokyo, 5,000 km", tokyo, 5000, 400},
                      LabelCase{"Madrid, Europe's capitals close together", madrid, 3000, 312},
                      LabelCase{"Madrid, the whole Earth", madrid, 20037, 312},
                      LabelCase{"Washington by New York", {38.9, -77.04}, 8000, 312}));

// The legend, every bearing and every ring keep their labels; of the places, those that find
// room, the more important first.
TEST(StationMapTest, AtTheFirstStartSizeTheLegendBearingsAndRingsKeepTheirLabels) {
    StationMapSpec spec = Spec(*LocatorToLatLon("PM95vq"), 20000, 312);
    spec.locator = "PM95vq";
    const std::vector<PlacedLabel> labels = LabelBoxes(Scene(spec));
    for (const char* text :
         {"JA1ZZZ",    "PM95vq",    "35.69, 139.79", "半径 20,000 km", "Natural Earth", "0°",
          "30°",       "60°",       "90°",           "120°",           "150°",          "180°",
          "210°",      "240°",      "270°",          "300°",           "330°",          "5,000 km",
          "10,000 km", "15,000 km", "London",        "Moscow",         "Beijing"}) {
        EXPECT_TRUE(Find(labels, text)) << text;
    }
}

TEST(StationMapTest, TheRimFillsTheLandOnlyWhereTheAntipodeIsOnLand) {
    const struct {
        const char* what;
        LatLon station;
        double radiusKm;
        bool rim;
    } cases[] = {
        {"Madrid, antipode in New Zealand", madrid, 20037, true},
        {"Wellington, antipode in Spain", {-41.29, 174.78}, 20037, true},
        {"Tokyo, antipode at sea", tokyo, 20000, false},
    };
    for (const auto& c : cases) {
        const MapScene scene = Scene(Spec(c.station, c.radiusKm, 400));
        const std::vector<FillArea> areas = OpsOf<FillArea>(scene);
        const auto land = std::ranges::find(areas, MapPalette().land, &FillArea::colour);
        ASSERT_NE(land, areas.end()) << c.what;
        EXPECT_FALSE(land->rings.empty()) << c.what;
        EXPECT_EQ(land->circles.size(), c.rim ? 1u : 0u) << c.what;
        if (c.rim) {
            EXPECT_GT(land->circles[0].radius, 200) << c.what;
        }
    }
}

} // namespace
} // namespace quelvo::geo
