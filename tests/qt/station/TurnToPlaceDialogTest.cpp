// The turn-to-a-place dialog on real widgets: a path button hands back its bearing, and
// Enter does nothing while the entry is no place.

#include "qt/station/TurnToPlaceDialog.h"

#include "dialog/TurnToPlaceTemplate.h"
#include "tests/support/WidgetEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::turnToPlaceId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

constexpr geo::LatLon tokyo{35.68, 139.77};

template <class Widget> Widget* Control(TurnToPlaceDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

struct Choice {
    const char* what;
    int button;
    bool longPath;
};

class TurnsByThePathChosen : public ::testing::TestWithParam<Choice> {};

TEST_P(TurnsByThePathChosen, HandsBackTheChosenBearing) {
    TurnToPlaceDialog dialog(tokyo);
    dialog.show();
    QTest::keyClicks(Control<QLineEdit>(dialog, id::place), "40.71, -74.01");
    ASSERT_TRUE(dialog.paths().has_value());
    EXPECT_TRUE(Control<QLabel>(dialog, id::paths)->text().contains(QStringLiteral("10,8")));
    QTest::mouseClick(Control<QPushButton>(dialog, GetParam().button), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.chosenBearing().has_value());
    EXPECT_EQ(*dialog.chosenBearing(),
              GetParam().longPath ? dialog.paths()->longBearing : dialog.paths()->shortBearing);
}

INSTANTIATE_TEST_SUITE_P(Paths, TurnsByThePathChosen,
                         ::testing::Values(Choice{"shortPath", id::shortPath, false},
                                           Choice{"longPath", id::longPath, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TurnToPlaceDialog, EnterTurnsByTheShortPathOnlyToAPlace) {
    TurnToPlaceDialog dialog(tokyo);
    dialog.show();
    auto* place = Control<QLineEdit>(dialog, id::place);
    QTest::keyClicks(place, "Atlantis");
    EXPECT_FALSE(Control<QPushButton>(dialog, id::shortPath)->isEnabled());
    QTest::keyClick(place, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosenBearing().has_value());

    place->setText(QStringLiteral("IO91wm"));
    QTest::keyClick(place, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.chosenBearing().has_value());
    EXPECT_EQ(*dialog.chosenBearing(), dialog.paths()->shortBearing);
}

} // namespace
