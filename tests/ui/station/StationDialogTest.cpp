// The station dialog on real widgets under the offscreen platform.

#include "ui/station/StationDialog.h"

#include "tests/support/WidgetEnvironment.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace quelvo;
using namespace quelvo::ui;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Field(StationDialog& dialog, const QString& name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

station::StationSettings Madrid() {
    station::StationSettings values;
    values.name = "Madrid";
    values.latitude = "40.42";
    values.longitude = "-3.70";
    values.maps[0] = {true, 20000, "World"};
    values.maps[1] = {false, 3000, "MAP2"};
    values.maps[2] = {true, 750, "Iberia"};
    return values;
}

TEST(StationDialog, ShowsAndHandsBackTheValues) {
    StationDialog dialog(Madrid());
    EXPECT_EQ(dialog.settings(), Madrid());
    Field<QLineEdit>(dialog, "locator")->setText(" io80 ");
    Field<QSpinBox>(dialog, "radius2")->setValue(1500);
    Field<QCheckBox>(dialog, "generate2")->setChecked(true);
    station::StationSettings expected = Madrid();
    expected.locator = "io80";
    expected.maps[1] = {true, 1500, "MAP2"};
    EXPECT_EQ(dialog.settings(), expected);
}

TEST(StationDialog, ShowsTheLocatorOfLatLonAndThePlaceOfTheLocator) {
    StationDialog dialog(station::StationSettings{});
    Field<QLineEdit>(dialog, "latitude")->setText("35.68");
    Field<QLineEdit>(dialog, "longitude")->setText("139.77");
    EXPECT_TRUE(Field<QLabel>(dialog, "latLonLocator")->text().endsWith(QStringLiteral("PM95vq")));
    Field<QLineEdit>(dialog, "locator")->setText("pm95VQ");
    EXPECT_TRUE(Field<QLabel>(dialog, "locatorPlace")
                    ->text()
                    .endsWith(QStringLiteral("35.6875, 139.7917")));
    Field<QLineEdit>(dialog, "locator")->setText("SA00");
    EXPECT_TRUE(Field<QLabel>(dialog, "locatorPlace")->text().isEmpty());
}

struct Refusal {
    const char* what;
    const char* locator;
    const char* latitude;
    const char* longitude;
    const char* field; // the edit that gets the focus, its name in the message
    const char* named;
};

class RefusesBadInput : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusesBadInput, NamesTheFieldAndStaysOpen) {
    station::StationSettings values = Madrid();
    values.locator = GetParam().locator;
    values.latitude = GetParam().latitude;
    values.longitude = GetParam().longitude;
    StationDialog dialog(values);
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.errorText().contains(QString::fromUtf8(GetParam().named)))
        << dialog.errorText().toStdString();
    EXPECT_EQ(dialog.focusWidget(), Field<QLineEdit>(dialog, GetParam().field));

    // Mended, the same dialog is accepted.
    Field<QLineEdit>(dialog, "locator")->setText("IN80do");
    Field<QLineEdit>(dialog, "latitude")->setText("40.42");
    Field<QLineEdit>(dialog, "longitude")->setText("-3.70");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.errorText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusesBadInput,
    ::testing::Values(Refusal{"locatorOutOfRange", "SA00", "", "", "locator", "ロケーター"},
                      Refusal{"locatorLength", "PM9", "", "", "locator", "ロケーター"},
                      Refusal{"latitudeBeyond90", "", "90.5", "139.77", "latitude", "緯度"},
                      Refusal{"longitudeBeyond180", "", "35.68", "-180.01", "longitude", "経度"},
                      Refusal{"latitudeNotANumber", "PM95", "north", "139.77", "latitude", "緯度"},
                      Refusal{"longitudeNotANumber", "", "35.68", "139,77", "longitude", "経度"},
                      Refusal{"longitudeMissing", "", "35.68", "", "longitude", "経度"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StationDialog, ANewStationGetsTheThreeMaps) {
    StationDialog dialog(station::StationSettings{});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(Field<QCheckBox>(dialog, QStringLiteral("generate%1").arg(i))->isChecked());
    }
    Field<QLineEdit>(dialog, "locator")->setText("P");
    const station::StationSettings values = dialog.settings();
    EXPECT_EQ(values.maps, station::NewStationMaps());
    EXPECT_EQ(values.maps[0].caption, "世界");
    EXPECT_EQ(values.maps[0].radiusKm, 20000);
    EXPECT_EQ(values.maps[1].radiusKm, 3000);
    EXPECT_EQ(values.maps[2].radiusKm, 500);

    // Offered once: the operator's own choice then stays.
    Field<QCheckBox>(dialog, "generate3")->setChecked(false);
    Field<QLineEdit>(dialog, "locator")->setText("PM95");
    EXPECT_FALSE(dialog.settings().maps[2].generate);
}

TEST(StationDialog, AStationThatHasMapsKeepsThem) {
    StationDialog dialog(Madrid());
    Field<QLineEdit>(dialog, "latitude")->clear();
    Field<QLineEdit>(dialog, "longitude")->clear();
    Field<QLineEdit>(dialog, "locator")->setText("IN80");
    EXPECT_EQ(dialog.settings().maps, Madrid().maps);
}

TEST(StationDialog, RadiusIsHeldToItsRangeAndCaptionsTo63Bytes) {
    StationDialog dialog(Madrid());
    Field<QSpinBox>(dialog, "radius1")->setValue(50000);
    Field<QSpinBox>(dialog, "radius3")->setValue(10);
    Field<QLineEdit>(dialog, "caption1")->setText(QString(40, QChar(0x5730)));
    const station::StationSettings values = dialog.settings();
    EXPECT_EQ(values.maps[0].radiusKm, 20037);
    EXPECT_EQ(values.maps[2].radiusKm, 100);
    // 21 three-byte characters: no character is split.
    EXPECT_EQ(values.maps[0].caption.size(), 63U);
}

TEST(StationDialog, EveryControlHasAnAccessibleName) {
    StationDialog dialog(Madrid());
    dialog.show();
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QSpinBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget);
        // A spin box's own edit is named through the spin box.
        if (!control || qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

} // namespace
