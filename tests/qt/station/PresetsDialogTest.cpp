// The presets dialog on real widgets under the offscreen platform: the widgets hand back what
// they hold, and OK closes it only when the presenter accepts.

#include "qt/station/PresetsDialog.h"

#include "dialog/PresetsTemplate.h"
#include "tests/support/WidgetEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::presetsId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Control(PresetsDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

presenter::PresetsValues Stored() {
    presenter::PresetsValues values;
    values.presets[0] = {"EU", "315"};
    values.presets[9] = {"W6", "CM87"};
    values.park = "180";
    return values;
}

TEST(PresetsDialog, HandsBackWhatTheWidgetsHold) {
    PresetsDialog dialog(Stored());
    EXPECT_EQ(dialog.values(), Stored());
    QTest::keyClicks(Control<QLineEdit>(dialog, id::name[4]), "JA");
    QTest::keyClicks(Control<QLineEdit>(dialog, id::place[4]), "PM95");
    Control<QLineEdit>(dialog, id::park)->clear();
    presenter::PresetsValues expected = Stored();
    expected.presets[4] = {"JA", "PM95"};
    expected.park = "";
    EXPECT_EQ(dialog.values(), expected);
}

TEST(PresetsDialog, OkStaysOpenOnARefusalAndClosesOnceMended) {
    PresetsDialog dialog(Stored());
    dialog.show();
    Control<QLineEdit>(dialog, id::park)->setText(QStringLiteral("south"));
    auto* ok = Control<QPushButton>(dialog, dialog::okId);
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Control<QLabel>(dialog, id::error)->text().isEmpty());
    EXPECT_EQ(dialog.focusWidget(), Control<QLineEdit>(dialog, id::park));

    Control<QLineEdit>(dialog, id::park)->setText(QStringLiteral("270"));
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.values().park, "270");
}

} // namespace
