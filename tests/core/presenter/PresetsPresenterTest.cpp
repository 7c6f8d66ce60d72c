// The presets dialog's decisions on a fake view, and its values through a real profile file.

#include "presenter/station/PresetsPresenter.h"

#include "dialog/PresetsTemplate.h"
#include "geo/PlaceText.h"
#include "profile/Profile.h"
#include "tests/support/FakeDialogView.h"
#include "tests/support/TempFolder.h"
#include "text/TextFormat.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace quelvo;
using quelvo::presenter::PresetsPresenter;
using quelvo::presenter::PresetsValues;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::presetsId;

namespace {

PresetsValues Stored() {
    PresetsValues values;
    values.presets[0] = {"EU", "315"};
    values.presets[3] = {"JA", "PM95"};
    values.presets[9] = {"", "35.68,139.77"};
    values.park = "180";
    return values;
}

TEST(PresetsPresenter, ShowsAndHandsBackTheValuesTrimmed) {
    FakeDialogView view;
    PresetsPresenter presenter(view, Stored());
    EXPECT_EQ(view.text(id::name[0]), "EU");
    EXPECT_EQ(view.text(id::place[3]), "PM95");
    EXPECT_EQ(view.text(id::place[9]), "35.68,139.77");
    EXPECT_EQ(view.text(id::park), "180");
    EXPECT_EQ(presenter.values(), Stored());

    view.setText(id::name[1], " W6 ");
    view.setText(id::place[1], "\u3000CM87 ");
    view.setText(id::park, " ");
    PresetsValues expected = Stored();
    expected.presets[1] = {"W6", "CM87"};
    expected.park = "";
    EXPECT_EQ(presenter.values(), expected);
    EXPECT_TRUE(presenter.accept());
    EXPECT_EQ(view.text(id::error), "");
}

struct RefusalRow {
    const char* name;
    int control;
    const char* text;
    std::string error;
};

class Refusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, SayWhyAndFocusTheField) {
    const auto& row = GetParam();
    FakeDialogView view;
    PresetsPresenter presenter(view, Stored());
    view.setText(row.control, row.text);
    EXPECT_FALSE(presenter.accept());
    EXPECT_EQ(view.text(id::error), row.error);
    EXPECT_EQ(view.focused(), row.control);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, Refusals,
    ::testing::Values(RefusalRow{"BearingTooLarge", id::place[2], "400",
                                 text::FormatText(text::TextId::presetsPlaceError, 3,
                                                  text::FormatText(text::TextId::presetBearingRange,
                                                                   "400"))},
                      RefusalRow{"NotAPlace", id::place[9], "somewhere",
                                 text::FormatText(text::TextId::presetsPlaceError, 10,
                                                  geo::ParsePlace("somewhere").error)},
                      RefusalRow{"ParkNotANumber", id::park, "south",
                                 text::FormatText(text::TextId::parkBearingInvalid, "south")},
                      RefusalRow{"ParkTooFar", id::park, "541",
                                 text::FormatText(text::TextId::parkBearingInvalid, "541")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresetsPresenter, ARefusalClearsOnceCorrected) {
    FakeDialogView view;
    PresetsPresenter presenter(view, Stored());
    view.setText(id::park, "x");
    EXPECT_FALSE(presenter.accept());
    view.setText(id::park, "-90");
    EXPECT_TRUE(presenter.accept());
    EXPECT_EQ(view.text(id::error), "");
}

class PresetsValuesOnDisk : public ::testing::Test {
protected:
    void writeProfile(const std::string& text) { std::ofstream(file()) << text; }
    std::filesystem::path file() const { return folder_.path() / "quelvo.ini"; }

    test::TempFolder folder_;
};

TEST_F(PresetsValuesOnDisk, TheOlderParkStandsInUntilTheDialogWritesItsOwn) {
    writeProfile("[Network]\nenabled=0\npark=270\n[Presets]\nname1=EU\nplace1=315\n");
    profile::Profile profile(file());
    PresetsValues values = presenter::ReadPresetsValues(profile);
    EXPECT_EQ(values.park, "270");
    EXPECT_EQ(values.presets[0], (station::Preset{"EU", "315"}));

    values.park = "";
    values.presets[1] = {"JA", "PM95"};
    ASSERT_TRUE(presenter::WritePresetsValues(profile, values));
    EXPECT_EQ(profile.GetProfileString("Park", "bearing", "absent"), "");
    EXPECT_EQ(profile.GetProfileString("Network", "park", ""), "270");
    EXPECT_EQ(presenter::ReadPresetsValues(profile::Profile(file())), values);
}

TEST_F(PresetsValuesOnDisk, NeitherKeyMeansNoPark) {
    writeProfile("[Settings]\nmap=1\n");
    EXPECT_EQ(presenter::ReadPresetsValues(profile::Profile(file())), PresetsValues{});
}

TEST_F(PresetsValuesOnDisk, AFractionalParkReadsBackAsWritten) {
    writeProfile("[Park]\nbearing = 90.5 \n");
    EXPECT_EQ(presenter::ReadPresetsValues(profile::Profile(file())).park, "90.5");
}

} // namespace
