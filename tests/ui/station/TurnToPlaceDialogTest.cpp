// The turn-to-a-place dialog on real widgets: paths from Tokyo, and refusals.

#include "ui/station/TurnToPlaceDialog.h"

#include "tests/support/WidgetEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quelvo;
using namespace quelvo::ui;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

constexpr geo::LatLon tokyo{35.68, 139.77};

template <class Widget> Widget* Part(TurnToPlaceDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

struct Choice {
    const char* what;
    bool longPath;
};

class TurnsByThePathChosen : public ::testing::TestWithParam<Choice> {};

TEST_P(TurnsByThePathChosen, ShowsBothPathsAndHandsBackTheChosenBearing) {
    TurnToPlaceDialog dialog(tokyo);
    QTest::keyClicks(Part<QLineEdit>(dialog, "place"), "40.71, -74.01");
    ASSERT_TRUE(dialog.paths().has_value());
    EXPECT_NEAR(dialog.paths()->shortBearing, 25.1, 0.3);
    EXPECT_NEAR(dialog.paths()->shortKm, 10870, 30);
    const QString shown = Part<QLabel>(dialog, "result")->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("10,8"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("205."))) << shown.toStdString();

    QTest::mouseClick(Part<QPushButton>(dialog, GetParam().longPath ? "longPath" : "shortPath"),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.chosenBearing().has_value());
    EXPECT_EQ(*dialog.chosenBearing(),
              GetParam().longPath ? dialog.paths()->longBearing : dialog.paths()->shortBearing);
}

INSTANTIATE_TEST_SUITE_P(Paths, TurnsByThePathChosen,
                         ::testing::Values(Choice{"shortPath", false}, Choice{"longPath", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TurnToPlaceDialog, TakesALocatorOrAReferencePlace) {
    TurnToPlaceDialog dialog(tokyo);
    auto* place = Part<QLineEdit>(dialog, "place");
    // London's square, IO91wm.
    place->setText("io91WM");
    ASSERT_TRUE(dialog.paths().has_value());
    EXPECT_NEAR(dialog.paths()->shortBearing, 336.3, 0.5);
    // A reference place by either of its names.
    place->setText(QStringLiteral(" seoul "));
    ASSERT_TRUE(dialog.paths().has_value());
    const double seoul = dialog.paths()->shortBearing;
    EXPECT_NEAR(seoul, 280, 10);
    place->setText(QString::fromUtf8("ソウル"));
    ASSERT_TRUE(dialog.paths().has_value());
    EXPECT_EQ(dialog.paths()->shortBearing, seoul);
    EXPECT_TRUE(Part<QPushButton>(dialog, "shortPath")->isEnabled());
}

class RefusesWhatIsNoPlace : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusesWhatIsNoPlace, SaysWhyAndDoesNotTurn) {
    TurnToPlaceDialog dialog(tokyo);
    dialog.show();
    QTest::keyClicks(Part<QLineEdit>(dialog, "place"), GetParam());
    EXPECT_FALSE(dialog.paths().has_value());
    EXPECT_FALSE(Part<QLabel>(dialog, "result")->text().isEmpty());
    EXPECT_FALSE(Part<QPushButton>(dialog, "shortPath")->isEnabled());
    EXPECT_FALSE(Part<QPushButton>(dialog, "longPath")->isEnabled());
    QTest::keyClick(Part<QLineEdit>(dialog, "place"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosenBearing().has_value());
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusesWhatIsNoPlace,
                         ::testing::Values("SA00", "PM95v", "95,10", "35.68,", "Atlantis",
                                           "PM95vq1"));

} // namespace
