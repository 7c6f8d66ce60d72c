#include "geo/WorldAtlas.h"

#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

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

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    ASSERT_TRUE(file << bytes);
}

TEST(WorldAtlasTest, DecodesDeltaEncodedArcsPolygonsAndSharedBorders) {
    const test::TempFolder folder;
    Write(folder / "atlas.json", twoCountries);
    const AtlasLoad load = LoadWorldAtlas(folder / "atlas.json");
    ASSERT_TRUE(load.atlas) << load.error;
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
        std::optional<std::string> bytes; // no file at all
        const char* says;
    } cases[] = {
        {"missing.json", std::nullopt, "ありません"},
        {"empty.json", std::string(""), "壊れています"},
        {"cut.json", std::string(twoCountries).substr(0, 200), "壊れています"},
        {"array.json", std::string("[1, 2]"), "壊れています"},
        {"not-topology.json", std::string(R"({"type": "FeatureCollection"})"), "形が違います"},
        {"no-land.json",
         std::string(R"({"type": "Topology", "arcs": [[[0, 0], [1, 1]]], "objects": {}})"),
         "形が違います"},
        {"bad-reference.json",
         std::string(R"({"type": "Topology", "arcs": [[[0, 0], [1, 1]]], "objects": {"land":
             {"type": "Polygon", "arcs": [[7]]}}})"),
         "形が違います"},
        {"off-the-earth.json",
         std::string(R"({"type": "Topology", "arcs": [[[0, 0], [200, 0]]], "objects": {"land":
             {"type": "Polygon", "arcs": [[0]]}}})"),
         "形が違います"},
        {"arcs-first.json", std::string(R"({"arcs": [[[0, 0], [1, 1]]]})"), "形が違います"},
        {"arc-not-positions.json",
         std::string(R"({"type": "Topology", "arcs": [[3]], "objects": {"land": {}}})"),
         "形が違います"},
    };
    for (const auto& c : cases) {
        const auto path = folder / c.name;
        if (c.bytes) {
            Write(path, *c.bytes);
        }
        const AtlasLoad load = LoadWorldAtlas(path);
        EXPECT_FALSE(load.atlas) << c.name;
        const std::string& error = load.error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << c.name << ": " << error;
    }
}

// The reader meets the members in whatever order the file has them: the transform after the
// arcs it applies to, the objects before the arcs they refer to.
TEST(WorldAtlasTest, MembersInAnyOrderDecodeAlike) {
    constexpr char objectsFirst[] = R"({
      "objects": {
        "countries": {"type": "GeometryCollection", "geometries": [
          {"type": "Polygon", "arcs": [[0, 1]]}, {"arcs": [[2, -1]], "type": "Polygon"}]},
        "land": {"geometries": [{"arcs": [[[1, 2]]], "type": "MultiPolygon"}],
                 "type": "GeometryCollection"}
      },
      "bbox": [10, -5, 30, 5],
      "arcs": [
        [[1, 0, 99], [0, 1]],
        [[1, 1], [-1, 0], [0, -1], [1, 0]],
        [[1, 0], [1, 0], [0, 1], [-1, 0]]
      ],
      "transform": {"translate": [10, -5], "scale": [10, 10]},
      "type": "Topology"
    })";
    const AtlasLoad ordered = DecodeWorldAtlas(twoCountries, "ordered.json");
    const AtlasLoad reordered = DecodeWorldAtlas(objectsFirst, "reordered.json");
    ASSERT_TRUE(ordered.atlas) << ordered.error;
    ASSERT_TRUE(reordered.atlas) << reordered.error;
    ASSERT_EQ(reordered.atlas->arcs.size(), ordered.atlas->arcs.size());
    for (std::size_t i = 0; i < ordered.atlas->arcs.size(); ++i) {
        EXPECT_EQ(reordered.atlas->arcs[i].points, ordered.atlas->arcs[i].points) << i;
    }
    ASSERT_EQ(reordered.atlas->land.size(), 1u);
    EXPECT_EQ(reordered.atlas->land[0].rings, ordered.atlas->land[0].rings);
    EXPECT_EQ(reordered.atlas->borderArcs, ordered.atlas->borderArcs);
}

// The shipped files: every point of every arc, as many as they hold.
TEST(WorldAtlasTest, ReadsTheShippedFilesWhole) {
    const struct {
        AtlasScale scale;
        std::size_t points;
    } cases[] = {{AtlasScale::Medium, 80617}, {AtlasScale::Large, 477295}};
    for (const auto& c : cases) {
        const AtlasLoad load =
            LoadWorldAtlas(std::filesystem::path(QUELVO_WORLD_ATLAS_DIR) / AtlasFileName(c.scale));
        ASSERT_TRUE(load.atlas) << load.error;
        const auto& arcs = load.atlas->arcs;
        EXPECT_EQ(
            std::accumulate(arcs.begin(), arcs.end(), std::size_t{0},
                            [](std::size_t n, const AtlasArc& a) { return n + a.points.size(); }),
            c.points);
        EXPECT_GT(load.atlas->land.size(), 100u);
        EXPECT_GT(load.atlas->borderArcs.size(), 100u);
    }
}

TEST(WorldAtlasTest, FineDetailOnlyForSmallRadii) {
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(100)), "countries-10m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(2999)), "countries-10m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(3000)), "countries-50m.json");
    EXPECT_EQ(AtlasFileName(AtlasScaleForRadius(20037)), "countries-50m.json");
}

// Where each layout keeps the data: the build tree, a Windows package (the program and its
// data folder side by side), an installed program; the build tree's place when none holds it.
TEST(WorldAtlasTest, TheDataFolderOfEachLayout) {
    namespace fs = std::filesystem;
    struct Layout {
        const char* name;
        const char* program;
        std::vector<const char*> folders;
        const char* expected;
    };
    const Layout layouts[] = {
        {"build tree",
         "build/app/quelvo",
         {"build/data/world-atlas", "build/app"},
         "build/data/world-atlas"},
        {"package", "Quelvo/quelvo.exe", {"Quelvo/data/world-atlas"}, "Quelvo/data/world-atlas"},
        {"installed",
         "usr/bin/quelvo",
         {"usr/share/quelvo/world-atlas", "usr/bin"},
         "usr/share/quelvo/world-atlas"},
        {"nowhere", "loose/quelvo.exe", {"loose"}, "data/world-atlas"},
    };
    for (const Layout& layout : layouts) {
        const test::TempFolder root;
        for (const char* folder : layout.folders) {
            fs::create_directories(root.path() / folder);
        }
        EXPECT_EQ(WorldAtlasFolder(root.path() / layout.program), root.path() / layout.expected)
            << layout.name;
    }
}

} // namespace
} // namespace quelvo::geo
