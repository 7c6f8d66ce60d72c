// The settings dialog's template: ids that a handler addresses are unique, each up-down's
// buddy comes before it in tab order, the added plot button covers no control, and the
// captions of a colour of their own.

#include "dialog/SettingsTemplate.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quelvo::dialog {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TEST(SettingsDialogTemplateTest, AddressedIdsAreUnique) {
    std::set<int> seen;
    for (const Control& control : settingsDialog.controls) {
        if (control.id != unaddressed) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
    EXPECT_FALSE(seen.contains(settingsPlotButton.id));
}

TEST(SettingsDialogTemplateTest, EachUpDownFollowsItsBuddy) {
    const auto& controls = settingsDialog.controls;
    for (const UpDownRange& range : settingsUpDowns) {
        const auto arrows = std::ranges::find(controls, range.id, &Control::id);
        const auto buddy = std::ranges::find(controls, range.buddy, &Control::id);
        ASSERT_NE(arrows, controls.end());
        ASSERT_NE(buddy, controls.end());
        EXPECT_EQ(arrows->kind, ControlKind::upDown);
        EXPECT_EQ(buddy->kind, ControlKind::edit);
        EXPECT_LT(buddy, arrows);
        EXPECT_LT(range.lower, range.upper);
    }
}

// It shares only the frame of the degree choice with 補間計算.
TEST(SettingsDialogTemplateTest, PlotButtonCoversNoControl) {
    EXPECT_TRUE(Inside(settingsPlotButton.rect, settingsDialog.size));
    for (const Control& control : settingsDialog.controls) {
        if (control.kind != ControlKind::groupBox) {
            EXPECT_FALSE(Overlap(control.rect, settingsPlotButton.rect)) << control.id;
        }
    }
}

// The instruction in red and the slant group's caption in blue, as 0x00BBGGRR; every other
// caption in the system's colour.
TEST(SettingsDialogTemplateTest, TwoCaptionsHaveColoursOfTheirOwn) {
    EXPECT_EQ(SettingsCaptionColor(settingsId::instruction), 0x000505FA);
    EXPECT_EQ(SettingsCaptionColor(settingsId::slantGroup), 0x00FA0505);
    EXPECT_EQ(SettingsCaptionColor(settingsId::ok), std::nullopt);
    EXPECT_EQ(SettingsCaptionColor(unaddressed), std::nullopt);
    for (const CaptionColor& caption : settingsCaptionColors) {
        const auto control = std::ranges::find(settingsDialog.controls, caption.id, &Control::id);
        ASSERT_NE(control, settingsDialog.controls.end()) << caption.id;
        EXPECT_NE(control->caption, text::TextId::none) << caption.id;
    }
}

} // namespace
} // namespace quelvo::dialog
