// The presets dialog's template: ids that a handler addresses are unique, every control lies
// inside the dialog and none covers another.

#include "dialog/PresetsTemplate.h"

#include <gtest/gtest.h>
#include <set>

namespace quelvo::dialog {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PresetsTemplateTest, AddressedIdsAreUnique) {
    std::set<int> seen;
    for (const Control& control : presetsTemplate.controls) {
        if (control.id != unaddressed) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
}

TEST(PresetsTemplateTest, ControlsLieInsideAndApart) {
    const auto& controls = presetsTemplate.controls;
    const Rect& size = presetsTemplate.size;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& r = controls[i].rect;
        EXPECT_TRUE(r.left > 0 && r.top > 0 && r.left + r.width < size.width &&
                    r.top + r.height < size.height)
            << controls[i].id;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(r, controls[j].rect)) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace quelvo::dialog
