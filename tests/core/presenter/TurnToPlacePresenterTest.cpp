// The turn-to-a-place dialog's decisions on a fake view: paths from Tokyo, a callsign's entity,
// and refusals.

#include "presenter/station/TurnToPlacePresenter.h"

#include "dialog/TurnToPlaceTemplate.h"
#include "geo/PlaceText.h"
#include "station/PathText.h"
#include "tests/support/CountryFileBesideProfile.h"
#include "tests/support/FakeDialogView.h"
#include "text/TextFormat.h"

#include <gtest/gtest.h>

using namespace quelvo;
using quelvo::presenter::TurnToPlacePresenter;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::turnToPlaceId;

namespace {

constexpr geo::LatLon tokyo{35.68, 139.77};

class TurnToPlace : public ::testing::Test {
protected:
    void type(std::string_view text) {
        view.setText(id::place, text);
        presenter.changed(id::place);
    }

    const test::CountryFileBesideProfile countries;
    FakeDialogView view;
    TurnToPlacePresenter presenter{view, tokyo};
};

TEST_F(TurnToPlace, ShowsBothPathsAndTurnsByTheOneChosen) {
    type("40.71, -74.01");
    ASSERT_TRUE(presenter.paths().has_value());
    const geo::GreatCirclePaths paths = *presenter.paths();
    EXPECT_NEAR(paths.shortBearing, 25.1, 0.3);
    EXPECT_NEAR(paths.shortKm, 10870, 30);
    EXPECT_NEAR(paths.longBearing, 205.1, 0.3);
    EXPECT_EQ(view.text(id::paths), "ショートパス: " + station::BearingText(paths.shortBearing) +
                                        "  " + station::DistanceText(paths.shortKm) +
                                        "\nロングパス: " + station::BearingText(paths.longBearing) +
                                        "  " + station::DistanceText(paths.longKm));
    EXPECT_NE(view.text(id::paths).find("10,8"), std::string::npos);
    EXPECT_TRUE(view.isEnabled(id::shortPath));
    EXPECT_TRUE(view.isEnabled(id::longPath));
    EXPECT_EQ(presenter.choose(id::shortPath), paths.shortBearing);
    EXPECT_EQ(presenter.choose(id::longPath), paths.longBearing);
}

TEST_F(TurnToPlace, TakesALocatorOrAReferencePlace) {
    // London's square, IO91wm.
    type("io91WM");
    ASSERT_TRUE(presenter.paths().has_value());
    EXPECT_NEAR(presenter.paths()->shortBearing, 336.3, 0.5);
    // A reference place by either of its names.
    type(" seoul ");
    ASSERT_TRUE(presenter.paths().has_value());
    const double seoul = presenter.paths()->shortBearing;
    EXPECT_NEAR(seoul, 280, 10);
    type("\u3000ソウル");
    ASSERT_TRUE(presenter.paths().has_value());
    EXPECT_EQ(presenter.paths()->shortBearing, seoul);
}

TEST_F(TurnToPlace, ACallsignShowsItsEntityAboveThePaths) {
    type("EA8/DL1ABC");
    ASSERT_TRUE(presenter.paths().has_value());
    const geo::GreatCirclePaths paths = geo::PathsTo(tokyo, {28.30, -15.80});
    EXPECT_EQ(presenter.paths()->shortBearing, paths.shortBearing);
    EXPECT_EQ(view.text(id::paths), "エンティティ: Canary Islands\n" +
                                        text::FormatText(text::TextId::turnPathsText,
                                                         station::BearingText(paths.shortBearing),
                                                         station::DistanceText(paths.shortKm),
                                                         station::BearingText(paths.longBearing),
                                                         station::DistanceText(paths.longKm)));
    EXPECT_TRUE(view.isEnabled(id::shortPath));
    EXPECT_EQ(presenter.choose(id::longPath), paths.longBearing);
    // A place after it has no entity line.
    type("PM95");
    EXPECT_EQ(view.text(id::paths).find("エンティティ"), std::string::npos);
}

TEST_F(TurnToPlace, NothingEnteredShowsNothingAndCannotTurn) {
    EXPECT_EQ(view.text(id::paths), "");
    EXPECT_FALSE(view.isEnabled(id::shortPath));
    EXPECT_FALSE(view.isEnabled(id::longPath));
    type("PM95");
    type("  ");
    EXPECT_EQ(view.text(id::paths), "");
    EXPECT_FALSE(view.isEnabled(id::shortPath));
    EXPECT_EQ(presenter.choose(id::shortPath), std::nullopt);
}

class RefusesWhatIsNoPlace : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusesWhatIsNoPlace, SaysWhyAndDoesNotTurn) {
    const test::CountryFileBesideProfile countries;
    FakeDialogView view;
    TurnToPlacePresenter presenter(view, tokyo);
    view.setText(id::place, "PM95");
    presenter.changed(id::place);
    view.setText(id::place, GetParam());
    presenter.changed(id::place);
    EXPECT_FALSE(presenter.paths().has_value());
    EXPECT_EQ(view.text(id::paths), geo::ParsePlace(GetParam()).error);
    EXPECT_FALSE(view.text(id::paths).empty());
    EXPECT_FALSE(view.isEnabled(id::shortPath));
    EXPECT_FALSE(view.isEnabled(id::longPath));
    EXPECT_EQ(presenter.choose(id::shortPath), std::nullopt);
    EXPECT_EQ(presenter.choose(id::longPath), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusesWhatIsNoPlace,
                         ::testing::Values("SA00", "PM95v", "95,10", "35.68,", "Atlantis",
                                           "PM95vq1", "W1AW/MM", "EA8//DL1ABC", "Q1ABC"));

} // namespace
