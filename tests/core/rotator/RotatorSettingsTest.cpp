// The [Rotator] settings through a real profile file: absent, round-tripped, and out of range.

#include "rotator/RotatorSettings.h"

#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace quelvo;
using namespace quelvo::rotator;

namespace {

class RotatorSettingsTest : public ::testing::Test {
protected:
    void writeProfile(const std::string& text) { std::ofstream(file()) << text; }
    std::string readProfile() const {
        std::ostringstream text;
        text << std::ifstream(file()).rdbuf();
        return text.str();
    }
    profile::Profile profile() const { return profile::Profile(file()); }
    std::filesystem::path file() const { return folder_ / "quelvo.ini"; }

    test::TempFolder folder_;
};

TEST_F(RotatorSettingsTest, AnAbsentSectionIsTheInterfaceUnit) {
    writeProfile("[Settings]\ncom_p=2\n");
    EXPECT_EQ(ReadRotatorSettings(profile()), RotatorSettings{});
    EXPECT_EQ(RotatorSettings{}.driver, Driver::unit);
    EXPECT_EQ(RotatorSettings{}.speed, 9600);
}

TEST_F(RotatorSettingsTest, WrittenValuesReadBackAndOtherKeysStay) {
    writeProfile("; mast\n[Rotator]\nnote=north yagi\n");
    const RotatorSettings values{Driver::hamlib, 603, "COM3", 4800, -12.5};
    auto store = profile();
    ASSERT_TRUE(WriteRotatorSettings(store, values));
    EXPECT_EQ(ReadRotatorSettings(profile()), values);
    const std::string text = readProfile();
    EXPECT_NE(text.find("; mast"), std::string::npos);
    EXPECT_NE(text.find("note=north yagi"), std::string::npos);
    EXPECT_NE(text.find("driver=hamlib"), std::string::npos);
    EXPECT_NE(text.find("offset=-12.5"), std::string::npos);
}

TEST_F(RotatorSettingsTest, ValuesOutOfRangeReadAsTheirDefaults) {
    struct Case {
        const char* section;
        RotatorSettings expected;
    };
    const Case cases[] = {
        {"driver=HAMLIB2\nmodel=603\n", {Driver::unit, 603, "", 9600, 0.0}},
        {"driver=hamlib\nmodel=0\nspeed=-5\n", {Driver::hamlib, 1, "", 9600, 0.0}},
        {"driver=hamlib\nmodel=901\nspeed=600\noffset=12,5\n", {Driver::hamlib, 901, "", 600, 0.0}},
        {"driver=hamlib\nport=\"192.168.1.9:4533\"\noffset=400\n",
         {Driver::hamlib, 1, "192.168.1.9:4533", 9600, 0.0}},
    };
    for (const auto& c : cases) {
        writeProfile(std::string("[Rotator]\n") + c.section);
        EXPECT_EQ(ReadRotatorSettings(profile()), c.expected) << c.section;
    }
}

} // namespace
