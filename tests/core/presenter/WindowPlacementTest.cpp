// The main window's placement in the profile and its frame, on a real profile file.

#include "presenter/main/WindowPlacement.h"

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quelvo::presenter {

void PrintTo(const ScreenRect& rect, std::ostream* out) {
    *out << rect.left << "," << rect.top << " " << rect.width << " x " << rect.height;
}

namespace {

struct StoredRow {
    const char* name;
    const char* stored;
    ScreenRect expected;
};

class StoredPlacement : public ::testing::TestWithParam<StoredRow> {};

TEST_P(StoredPlacement, IsCheckedKeyByKey) {
    test::TempFolder folder;
    std::ofstream(folder.path() / "q.ini") << "[Settings]\n" << GetParam().stored << "\n";
    EXPECT_EQ(ReadPlacement(profile::Profile(folder.path() / "q.ini")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StoredPlacement,
    ::testing::Values(
        StoredRow{"NoneStored", "", {0, 0, 640, 480}},
        StoredRow{"InRange",
                  "mainleft=10\nmaintop=20\nmainright=810\nmainbottom=620",
                  {10, 20, 800, 600}},
        StoredRow{"Right5000", "mainleft=10\nmainright=5000", {10, 0, 630, 480}},
        StoredRow{"LeftMinus20", "mainleft=-20\nmainright=300", {0, 0, 300, 480}},
        StoredRow{"Top3999Bottom4000", "maintop=3999\nmainbottom=4000", {0, 3999, 640, 480}},
        StoredRow{"RightLeftOfLeft", "mainleft=700\nmainright=600", {700, 0, 640, 480}},
        StoredRow{"BottomAtTop", "maintop=300\nmainbottom=300", {0, 300, 640, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacement, IsWrittenAsEdges) {
    test::TempFolder folder;
    profile::Profile profile(folder.path() / "q.ini");
    WritePlacement(profile, {120, 60, 500, 400});
    EXPECT_EQ(profile.readInt(profile::keys::mainLeft), 120);
    EXPECT_EQ(profile.readInt(profile::keys::mainTop), 60);
    EXPECT_EQ(profile.readInt(profile::keys::mainRight), 620);
    EXPECT_EQ(profile.readInt(profile::keys::mainBottom), 460);
    EXPECT_EQ(ReadPlacement(profile), (ScreenRect{120, 60, 500, 400}));
}

struct FrameRow {
    const char* name;
    ScreenRect outer;
    FrameMargins frame;
    ScreenRect client;
};

class Frame : public ::testing::TestWithParam<FrameRow> {};

TEST_P(Frame, LiesBetweenTheOuterRectangleAndTheClientArea) {
    EXPECT_EQ(ClientGeometry(GetParam().outer, GetParam().frame), GetParam().client);
    EXPECT_EQ(OuterGeometry(GetParam().client, GetParam().frame), GetParam().outer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Frame,
    ::testing::Values(
        // The first start's default: the title bar at the screen's top edge.
        FrameRow{"FirstStartTitleBar30", {0, 0, 640, 480}, {4, 30, 4, 4}, {4, 30, 632, 446}},
        FrameRow{"WindowsFrame", {100, 50, 640, 480}, {8, 31, 8, 8}, {108, 81, 624, 441}},
        FrameRow{"NoFrame", {100, 50, 640, 480}, {}, {100, 50, 640, 480}},
        FrameRow{"UnevenFrame", {10, 20, 300, 200}, {1, 2, 3, 4}, {11, 22, 296, 194}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacement, SmallerThanItsFrameKeepsAPixel) {
    EXPECT_EQ(ClientGeometry({5, 5, 10, 20}, {8, 31, 8, 8}), (ScreenRect{13, 36, 1, 1}));
}

} // namespace
} // namespace quelvo::presenter
