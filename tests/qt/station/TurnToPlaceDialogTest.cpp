// The turn-to-a-place dialog on real widgets: a path button hands back its bearing, a
// callsign's entity shows above its paths within the label, and Enter does nothing while the
// entry is no place.

#include "qt/station/TurnToPlaceDialog.h"

#include "dialog/TurnToPlaceTemplate.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/CountryFileBesideProfile.h"
#include "tests/support/LanguageInUse.h"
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

// In both languages: an entity with the longest name in the country file the build ships, and
// the refusals of what no entity takes.
TEST(TurnToPlaceDialog, ACallsignsEntityAndPathsFitTheLabel) {
    const test::CountryFileBesideProfile countries(test::shippedCountryFile);
    for (const text::Language language : {text::Language::japanese, text::Language::english}) {
        const test::LanguageInUse inUse(language);
        TurnToPlaceDialog dialog(tokyo);
        dialog.show();
        auto* place = Control<QLineEdit>(dialog, id::place);
        const auto* paths = Control<QLabel>(dialog, id::paths);
        for (const char* entry :
             {"ZD9/G3ABC", "W1AW/MM", "EA8//DL1ABC", "Q9ABCD", "Atlantis Island"}) {
            place->setText(QString::fromUtf8(entry));
            EXPECT_TRUE(test::TextFits(*paths, paths->text())) << paths->text().toStdString();
        }
        place->setText(QStringLiteral("ZD9/G3ABC"));
        EXPECT_TRUE(paths->text().contains(QStringLiteral("Tristan da Cunha & Gough")));
        place->clear();
        QTest::keyClicks(place, "EA8/DL1ABC");
        EXPECT_TRUE(paths->text().contains(QStringLiteral("Canary Islands")));
        QTest::mouseClick(Control<QPushButton>(dialog, id::shortPath), Qt::LeftButton);
        ASSERT_TRUE(dialog.chosenBearing().has_value());
        EXPECT_EQ(*dialog.chosenBearing(), dialog.paths()->shortBearing);
    }
}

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
