// The settings dialog's template in each language: ids that a handler addresses are unique,
// each up-down's buddy comes before it in tab order, the added plot button covers no control,
// the English variant covers no control the Japanese leaves free; and the captions of a colour
// of their own.

#include "dialog/SettingsTemplate.h"

#include "text/CurrentLanguage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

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

class SettingsDialogTemplateTest : public ::testing::TestWithParam<text::Language> {};

TEST_P(SettingsDialogTemplateTest, AddressedIdsAreUnique) {
    std::set<int> seen;
    for (const Control& control : SettingsDialog(GetParam()).controls) {
        if (control.id != unaddressed) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
    EXPECT_FALSE(seen.contains(settingsPlotButton.id));
}

TEST_P(SettingsDialogTemplateTest, EachUpDownFollowsItsBuddy) {
    const auto& controls = SettingsDialog(GetParam()).controls;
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
TEST_P(SettingsDialogTemplateTest, PlotButtonCoversNoControl) {
    const Template& form = SettingsDialog(GetParam());
    EXPECT_TRUE(Inside(settingsPlotButton.rect, form.size));
    for (const Control& control : form.controls) {
        if (control.kind != ControlKind::groupBox) {
            EXPECT_FALSE(Overlap(control.rect, settingsPlotButton.rect)) << control.id;
        }
    }
}

// The same controls in the same order, each inside the dialog and apart from every control it
// was apart from in Japanese.
TEST_P(SettingsDialogTemplateTest, CoversNoControlTheJapaneseLeavesFree) {
    const auto& japanese = settingsDialog.controls;
    const auto& controls = SettingsDialog(GetParam()).controls;
    ASSERT_EQ(controls.size(), japanese.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].id, japanese[i].id);
        EXPECT_EQ(controls[i].caption, japanese[i].caption);
        EXPECT_TRUE(Inside(controls[i].rect, settingsDialog.size)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            if (!Overlap(japanese[i].rect, japanese[j].rect)) {
                EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect)) << i << " and " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsDialogTemplateTest,
                         ::testing::ValuesIn(text::languages), [](const auto& info) {
                             return std::string(text::CodeOfLanguage(info.param));
                         });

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
