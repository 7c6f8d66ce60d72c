#include "geo/WorldAtlas.h"

#include "tests/support/TempFolder.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::geo {
namespace {

// Two squares side by side sharing their middle edge, quantized: x 0..2 and y 0..1 mapped to
// longitude 10..30 and latitude -5..5. Arc 0 is the shared edge, 1 and 2 the coasts.
constexpr char twoCountries[] = R"({
  "type": "Topology",
  "transform": {"scale": [10, 10], "translate": [10, -5]},
  "arcs": [
    [[1, 0], [0, 1]],
    [[1, 1], [-1, 0], [0, -1], [1, 0]],
    [[1, 0], [1, 0], [0, 1], [-1, 0]]
  ],
  "objects": {
    "land": {"type": "GeometryCollection", "geometries": [
      {"type": "MultiPolygon", "arcs": [[[1, 2]]]}]},
    "countries": {"type": "GeometryCollection", "geometries": [
      {"type": "Polygon", "arcs": [[0, 1]]},
      {"type": "Polygon", "arcs": [[2, -1]]},
      {"type": null}]}
  }
})";

void Write(const std::filesystem::path& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(WorldAtlasTest, DecodesDeltaEncodedArcsPolygonsAndSharedBorders) {
    const test::TempFolder folder;
    Write(folder / "atlas.json", twoCountries);
    const AtlasLoad load = LoadWorldAtlas(QString::fromStdString((folder / "atlas.json").string()));
    ASSERT_TRUE(load.atlas) << load.error.toStdString();
    const WorldAtlas& atlas = *load.atlas;

    ASSERT_EQ(atlas.arcs.size(), 3u);
    const std::vector<LatLon> shared{{-5, 20}, {5, 20}};
    EXPECT_EQ(atlas.arcs[0].points, shared);
    const std::vector<LatLon> west{{5, 20}, {5, 10}, {-5, 10}, {-5, 20}};
    EXPECT_EQ(atlas.arcs[1].points, west);

    ASSERT_EQ(atlas.land.size(), 1u);
    const std::vector<LatLon> outline{{5, 20},  {5, 10}, {-5, 10}, {-5, 20},
                                      {-5, 30}, {5, 30}, {5, 20}};
    EXPECT_EQ(RingPoints(atlas, atlas.land[0].rings[0]), outline);
    // Walked backwards, an arc reverses.
    const std::vector<LatLon> east{{-5, 20}, {-5, 30}, {5, 30}, {5, 20}, {-5, 20}};
    EXPECT_EQ(RingPoints(atlas, ArcRing{2, -1}), east);

    EXPECT_EQ(atlas.borderArcs, std::vector<int>{0});
    // The bounding cap holds every point.
    for (const LatLon& p : outline) {
        EXPECT_LE(AngleBetween(DirectionOf(p), atlas.land[0].bounds.centre),
                  atlas.land[0].bounds.radius + 1e-12);
    }
}

TEST(WorldAtlasTest, AMissingOrBrokenFileIsAnErrorNamingIt) {
    const test::TempFolder folder;
    const struct {
        const char* name;
        QByteArray bytes; // null: no file at all
        const char* says;
    } cases[] = {
        {"missing.json", QByteArray(), "ありません"},
        {"empty.json", QByteArray(""), "壊れています"},
        {"cut.json", QByteArray(twoCountries).left(200), "壊れています"},
        {"array.json", QByteArray("[1, 2]"), "壊れています"},
        {"not-topology.json", QByteArray(R"({"type": "FeatureCollection"})"), "形が違います"},
        {"no-land.json",
         QByteArray(R"({"type": "Topology", "arcs": [[[0, 0], [1, 1]]], "objects": {}})"),
         "形が違います"},
        {"bad-reference.json",
         QByteArray(R"({"type": "Topology", "arcs": [[[0, 0], [1, 1]]], "objects": {"land":
             {"type": "Polygon", "arcs": [[7]]}}})"),
         "形が違います"},
        {"off-the-earth.json",
         QByteArray(R"({"type": "Topology", "arcs": [[[0, 0], [200, 0]]], "objects": {"land":
             {"type": "Polygon", "arcs": [[0]]}}})"),
         "形が違います"},
        {"arc-not-positions.json",
         QByteArray(R"({"type": "Topology", "arcs": [[3]], "objects": {"land": {}}})"),
         "形が違います"},
    };
    for (const auto& c : cases) {
        const auto path = folder / c.name;
        if (!c.bytes.isNull()) {
            Write(path, c.bytes);
        }
        const AtlasLoad load = LoadWorldAtlas(QString::fromStdString(path.string()));
        EXPECT_FALSE(load.atlas) << c.name;
        const std::string error = load.error.toStdString();
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << c.name << ": " << error;
    }
}

TEST(WorldAtlasTest, FineDetailOnlyForSmallRadii) {
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(100)), "countries-10m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(2999)), "countries-10m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(3000)), "countries-50m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(20037)), "countries-50m.json");
}

} // namespace
} // namespace quelvo::geo
