// The [Tracking] settings through a real profile file: absent, given, and out of range.

#include "rotator/TrackingSettings.h"

#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace quelvo;
using namespace quelvo::rotator;
using namespace std::chrono_literals;

namespace {

struct Row {
    const char* name;
    const char* profile;
    double tolerance;
    std::chrono::seconds interval;
};

class TrackingSettingsTest : public ::testing::TestWithParam<Row> {};

TEST_P(TrackingSettingsTest, ReadsWhatTheProfileSaysOrTheDefault) {
    const auto& row = GetParam();
    const test::TempFolder folder;
    std::ofstream(folder.path() / "quelvo.ini") << row.profile;
    const TrackingSettings read =
        ReadTrackingSettings(profile::Profile(folder.path() / "quelvo.ini"));
    EXPECT_EQ(read.toleranceDegrees, row.tolerance);
    EXPECT_EQ(read.interval, row.interval);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrackingSettingsTest,
    ::testing::Values(
        Row{"Absent", "[Settings]\ncom_p=2\n", 3.0, 2s},
        Row{"Given", "[Tracking]\ntolerance=1.5\ninterval=5\n", 1.5, 5s},
        Row{"Off", "[tracking]\nTolerance=0\ninterval=0\n", 0.0, 0s},
        Row{"Widest", "[Tracking]\ntolerance=45\ninterval=600\n", 45.0, 600s},
        Row{"TooWide", "[Tracking]\ntolerance=45.5\ninterval=601\n", 3.0, 2s},
        Row{"Negative", "[Tracking]\ntolerance=-1\ninterval=-1\n", 3.0, 2s},
        // An integer reads as everywhere in the profile: its leading digits, none as 0.
        Row{"NotANumber", "[Tracking]\ntolerance=three\ninterval=two\n", 3.0, 0s},
        Row{"DecimalComma", "[Tracking]\ntolerance=1,5\n", 3.0, 2s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
