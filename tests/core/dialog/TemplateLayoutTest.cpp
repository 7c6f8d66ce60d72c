// The dialogs' templates: ids that a handler addresses are unique, every control lies inside
// its dialog and none covers another but the frames that group them.

#include "dialog/AboutTemplate.h"
#include "dialog/NetworkSettingsTemplate.h"
#include "dialog/PreciseGoToTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "dialog/WebSettingsTemplate.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace quelvo::dialog {
namespace {

struct Form {
    const char* name;
    const Template* form;
};

class TemplateLayout : public ::testing::TestWithParam<Form> {};

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST_P(TemplateLayout, AddressedIdsAreUnique) {
    std::set<int> seen;
    for (const Control& control : GetParam().form->controls) {
        if (control.id != unaddressed) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
}

TEST_P(TemplateLayout, ControlsLieInsideAndApart) {
    const auto& controls = GetParam().form->controls;
    const Rect& size = GetParam().form->size;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& r = controls[i].rect;
        EXPECT_TRUE(r.left > 0 && r.top > 0 && r.left + r.width < size.width &&
                    r.top + r.height < size.height)
            << controls[i].id;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i].kind != ControlKind::groupBox &&
                controls[j].kind != ControlKind::groupBox) {
                EXPECT_FALSE(Overlap(r, controls[j].rect)) << i << " and " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, TemplateLayout,
    ::testing::Values(Form{"about", &aboutDialog}, Form{"network", &networkSettingsTemplate},
                      Form{"precise", &preciseGoToTemplate}, Form{"presets", &presetsTemplate},
                      Form{"rotator", &rotatorSettingsTemplate}, Form{"station", &stationTemplate},
                      Form{"turn", &turnToPlaceTemplate}, Form{"web", &webSettingsTemplate}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::dialog
