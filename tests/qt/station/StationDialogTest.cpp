// The station dialog on real widgets under the offscreen platform: typing reaches its
// presenter, and OK closes it only when the presenter accepts.

#include "qt/station/StationDialog.h"

#include "dialog/StationTemplate.h"
#include "tests/support/WidgetEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::stationId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Control(StationDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

TEST(StationDialog, ShowsWhatThePresenterComputesWhileTyping) {
    StationDialog dialog(station::StationSettings{});
    QTest::keyClicks(Control<QLineEdit>(dialog, id::latitude), "35.68");
    QTest::keyClicks(Control<QLineEdit>(dialog, id::longitude), "139.77");
    EXPECT_EQ(Control<QLabel>(dialog, id::latLonLocator)->text(),
              QString::fromUtf8("ロケーター: PM95vq"));
    // The new station's maps reach the widgets.
    EXPECT_TRUE(Control<QCheckBox>(dialog, id::generate[0])->isChecked());
    EXPECT_EQ(Control<QSpinBox>(dialog, id::radius[2])->value(), 500);
}

TEST(StationDialog, HandsBackWhatTheWidgetsHold) {
    station::StationSettings values;
    values.name = "Madrid";
    values.latitude = "40.42";
    values.longitude = "-3.70";
    values.maps[0] = {true, 20000, "World"};
    values.maps[1] = {false, 3000, "MAP2"};
    values.maps[2] = {true, 750, "Iberia"};
    StationDialog dialog(values);
    EXPECT_EQ(dialog.settings(), values);
    Control<QSpinBox>(dialog, id::radius[1])->setValue(50000);
    Control<QCheckBox>(dialog, id::generate[1])->click();
    values.maps[1] = {true, 20037, "MAP2"};
    EXPECT_EQ(dialog.settings(), values);
}

TEST(StationDialog, OkStaysOpenOnARefusalAndClosesOnceMended) {
    station::StationSettings values;
    values.latitude = "90.5";
    values.longitude = "139.77";
    StationDialog dialog(values);
    dialog.show();
    auto* ok = Control<QPushButton>(dialog, dialog::okId);
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.errorText().contains(QString::fromUtf8("緯度")))
        << dialog.errorText().toStdString();
    EXPECT_EQ(Control<QLabel>(dialog, id::error)->text(), dialog.errorText());
    EXPECT_EQ(dialog.focusWidget(), Control<QLineEdit>(dialog, id::latitude));

    Control<QLineEdit>(dialog, id::latitude)->setText("35.68");
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.errorText().isEmpty());
}

} // namespace
