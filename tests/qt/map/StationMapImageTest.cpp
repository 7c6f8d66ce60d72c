#include "qt/map/StationMapImage.h"

#include "geo/StationProjection.h"
#include "geo/WorldAtlas.h"
#include "qt/map/QtSceneCanvas.h"
#include "tests/support/GuiEnvironment.h"

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace quelvo::geo {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

const std::filesystem::path dataFolder = QUELVO_WORLD_ATLAS_DIR;

constexpr LatLon madrid{40.4168, -3.7038};
constexpr LatLon tokyo{35.68, 139.77};

enum class Seen { land, sea, outside, other };

Seen Classify(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    const StationMapPalette& palette = MapPalette();
    if (colour == qt::ToQColor(palette.land)) {
        return Seen::land;
    }
    if (colour == qt::ToQColor(palette.sea)) {
        return Seen::sea;
    }
    return colour == qt::ToQColor(palette.outside) ? Seen::outside : Seen::other;
}

QImage Render(LatLon station, double radiusKm, int side) {
    StationMapSpec spec;
    spec.station = station;
    spec.name = "test";
    spec.radiusKm = radiusKm;
    spec.side = side;
    spec.dataFolder = dataFolder;
    const qt::StationMapImage map = qt::RenderStationMap(spec);
    EXPECT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    return map.image;
}

// Land by the data itself, without the projection: the crossing rule on longitude and latitude,
// each ring's longitudes unwound across the date line and a ring round a pole closed over it.
class LandTruth {
public:
    explicit LandTruth(const WorldAtlas& atlas) {
        for (const AtlasPolygon& polygon : atlas.land) {
            for (const ArcRing& arcs : polygon.rings) {
                rings_.push_back(Unwound(RingPoints(atlas, arcs)));
            }
        }
    }

    bool onLand(LatLon place) const {
        bool land = false;
        for (const Ring& ring : rings_) {
            if (place.lat < ring.south || place.lat > ring.north) {
                continue;
            }
            for (const double turn : {-720.0, -360.0, 0.0, 360.0, 720.0}) {
                const double lon = place.lon + turn;
                if (lon >= ring.west && lon <= ring.east && Holds(ring.points, {place.lat, lon})) {
                    land = !land;
                }
            }
        }
        return land;
    }

private:
    struct Ring {
        std::vector<LatLon> points;
        double south = 90, north = -90, west = 1e9, east = -1e9;
    };

    static Ring Unwound(std::vector<LatLon> points) {
        Ring ring;
        double mean = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            points[i].lon += 360 * std::round((points[i - 1].lon - points[i].lon) / 360);
        }
        for (const LatLon& p : points) {
            mean += p.lat / points.size();
        }
        if (std::fabs(points.back().lon - points.front().lon) > 180) {
            const double pole = mean < 0 ? -90 : 90;
            points.push_back({pole, points.back().lon});
            points.push_back({pole, points.front().lon});
        }
        for (const LatLon& p : points) {
            ring.south = std::min(ring.south, p.lat);
            ring.north = std::max(ring.north, p.lat);
            ring.west = std::min(ring.west, p.lon);
            ring.east = std::max(ring.east, p.lon);
        }
        ring.points = std::move(points);
        return ring;
    }

    static bool Holds(const std::vector<LatLon>& ring, LatLon place) {
        bool inside = false;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const LatLon& a = ring[i];
            const LatLon& b = ring[j];
            if ((a.lat > place.lat) != (b.lat > place.lat) &&
                place.lon < (b.lon - a.lon) * (place.lat - a.lat) / (b.lat - a.lat) + a.lon) {
                inside = !inside;
            }
        }
        return inside;
    }

    std::vector<Ring> rings_;
};

MapPixel Towards(const MapFrame& frame, double bearing, double km) {
    LatLon place;
    GeographicLib::Geodesic::WGS84().Direct(frame.station.lat, frame.station.lon, bearing,
                                            km * 1000, place.lat, place.lon);
    return PixelOfPlace(frame, place);
}

// What most of the pixels around it show, so that a line or a letter does not hide a place.
Seen SeenAt(const QImage& image, MapPixel pixel) {
    int count[4] = {};
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            ++count[static_cast<int>(Classify(image, static_cast<int>(std::lround(pixel.x)) + dx,
                                              static_cast<int>(std::lround(pixel.y)) + dy))];
        }
    }
    const auto most = std::max_element(std::begin(count), std::begin(count) + 3);
    return *most > 12 ? static_cast<Seen>(most - std::begin(count)) : Seen::other;
}

struct MapCase {
    const char* what;
    LatLon station;
    double radiusKm;
};

void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.what;
}

class StationMapTruthTest : public ::testing::TestWithParam<MapCase> {};

// Every flat land or sea pixel on a grid is what the data says lies under it, and nothing is
// drawn beyond the radius: an inverted world, a winding fill, a segment jumping across the
// disc or a missing clip each paint whole regions the wrong colour.
TEST_P(StationMapTruthTest, LandAndSeaWhereTheDataPutsThem) {
    const MapCase& c = GetParam();
    constexpr int side = 400;
    constexpr int step = 9;
    const QImage image = Render(c.station, c.radiusKm, side);
    ASSERT_FALSE(image.isNull());
    const AtlasLoad load =
        SharedWorldAtlas(dataFolder / AtlasFileName(AtlasScaleForRadius(c.radiusKm)));
    ASSERT_TRUE(load.atlas);
    const MapFrame frame{c.station, c.radiusKm, side};
    const LandTruth truth(*load.atlas);

    int inside = 0;
    int classified = 0;
    int wrong = 0;
    int drawnBeyond = 0;
    for (int y = step / 2; y < side; y += step) {
        for (int x = step / 2; x < side; x += step) {
            const Seen seen = Classify(image, x, y);
            const auto under = PlaceAtPixel(frame, {double(x), double(y)});
            const double fromCentre = std::hypot(x - frame.centre(), y - frame.centre());
            if (fromCentre > side / 2.0 + 1) {
                drawnBeyond += seen == Seen::land || seen == Seen::sea;
                continue;
            }
            if (!under || fromCentre > side / 2.0 - 2) {
                continue; // past the antipode, or on the rim's line
            }
            ++inside;
            if (seen == Seen::land || seen == Seen::sea) {
                ++classified;
                wrong += (seen == Seen::land) != truth.onLand(under->place);
            }
        }
    }
    EXPECT_GT(classified, inside / 2) << "too few flat pixels to judge";
    EXPECT_LE(wrong, classified / 100) << wrong << " of " << classified << " pixels wrong";
    EXPECT_EQ(drawnBeyond, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, StationMapTruthTest,
    ::testing::Values(MapCase{"Madrid, antipode in New Zealand", madrid, 20037},
                      MapCase{"Wellington, antipode in Spain", {-41.29, 174.78}, 20037},
                      MapCase{"Tokyo, antipode at sea", tokyo, 20000},
                      MapCase{"Near the North Pole, antipode in Antarctica", {89.5, 10}, 20037},
                      MapCase{"McMurdo, on Antarctica", {-77.85, 166.67}, 15000},
                      MapCase{"Tokyo, 3000 km at 1:10m", tokyo, 2999},
                      MapCase{"Moscow, the Caspian a hole in the land", {55.76, 37.62}, 2500},
                      MapCase{"Honolulu, 500 km of ocean", {21.31, -157.86}, 500}));

TEST(StationMapTest, MadridHasTheAntipodesLandAsABandAtTheRimAndSeaWhereSeaIs) {
    // New Zealand surrounds the antipode, which is the whole rim: walking in from the rim on
    // any bearing, the first flat pixel shows what the data has there, land on most bearings.
    // Its coast lies 25 km from the antipode on the east, so this needs a large picture.
    constexpr int large = 3000;
    const QImage rim = Render(madrid, 20037, large);
    ASSERT_FALSE(rim.isNull());
    const MapFrame rimFrame{madrid, 20037, large};
    const AtlasLoad load = SharedWorldAtlas(dataFolder / AtlasFileName(AtlasScale::Medium));
    ASSERT_TRUE(load.atlas);
    const LandTruth truth(*load.atlas);
    int landAtRim = 0;
    for (int bearing = 5; bearing < 360; bearing += 10) {
        const double a = bearing * M_PI / 180;
        for (double r = large / 2.0 - 1; r > large / 2.0 - 60; r -= 0.5) {
            const MapPixel pixel{std::floor(large / 2 + r * std::sin(a)),
                                 std::floor(large / 2 - r * std::cos(a))};
            const Seen seen = Classify(rim, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            const auto under = PlaceAtPixel(rimFrame, pixel);
            if (!under || (seen != Seen::land && seen != Seen::sea)) {
                continue;
            }
            EXPECT_EQ(seen == Seen::land, truth.onLand(under->place)) << "bearing " << bearing;
            landAtRim += seen == Seen::land;
            break;
        }
    }
    EXPECT_GE(landAtRim, 24);

    constexpr int side = 1000;
    const QImage image = Render(madrid, 20037, side);
    ASSERT_FALSE(image.isNull());
    const MapFrame frame{madrid, 20037, side};
    const struct {
        double bearing;
        double km;
        Seen seen;
    } places[] = {
        {175, 2000, Seen::land}, // the Sahara
        {335, 4000, Seen::land}, // Greenland
        {265, 1000, Seen::sea},  // the Atlantic off Portugal
        {200, 9000, Seen::sea},  // the South Atlantic
        {315, 16000, Seen::sea}, // the North Pacific
        {45, 17000, Seen::sea},  // the Pacific east of the Philippines
    };
    for (const auto& p : places) {
        EXPECT_EQ(SeenAt(image, Towards(frame, p.bearing, p.km)), p.seen)
            << p.bearing << "° " << p.km << " km";
    }
}

TEST(StationMapTest, ASmallRadiusClipsAtTheRim) {
    constexpr int side = 1000;
    const QImage image = Render(tokyo, 3000, side);
    ASSERT_FALSE(image.isNull());
    const MapFrame frame{tokyo, 3000, side};
    // Siberia goes on beyond the rim to the north-west; the square's corners stay empty.
    EXPECT_EQ(SeenAt(image, Towards(frame, 315, 2900)), Seen::land);
    EXPECT_EQ(SeenAt(image, Towards(frame, 315, 3200)), Seen::outside);
    EXPECT_EQ(SeenAt(image, Towards(frame, 225, 4000)), Seen::outside);
    EXPECT_EQ(Classify(image, 3, side - 30), Seen::outside);
}

} // namespace
} // namespace quelvo::geo
