// Every window of the program built from its own template: each addressed control is there,
// made as its kind is, and the controls take the focus in the template's order.

#include "dialog/AboutTemplate.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "dialog/MainTemplate.h"
#include "dialog/NetworkSettingsTemplate.h"
#include "dialog/PreciseGoToTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "dialog/SettingsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "dialog/WebSettingsTemplate.h"
#include "win32/dialog/DialogTemplateBuilder.h"
#include "win32/dialog/TemplateDialog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::win32 {
namespace {

struct Window {
    const char* name;
    const dialog::Template* form;
};

class EveryTemplate : public testing::TestWithParam<Window> {};

bool TakesFocus(dialog::ControlKind kind) {
    return (ClassOf(kind).style & WS_TABSTOP) != 0;
}

TEST_P(EveryTemplate, HasEveryControlOfItsKindInTabOrder) {
    const dialog::Template& form = *GetParam().form;
    const TemplateForm window(nullptr, form, WS_POPUP | WS_CAPTION, {});
    std::vector<int> expected;
    for (const dialog::Control& control : form.controls) {
        if (control.id == dialog::unaddressed) {
            continue;
        }
        SCOPED_TRACE(control.id);
        const HWND made = GetDlgItem(window.handle(), control.id);
        ASSERT_NE(made, nullptr);
        wchar_t className[64]{};
        GetClassNameW(made, className, 64);
        EXPECT_EQ(
            CompareStringOrdinal(className, -1, ClassOf(control.kind).className.data(), -1, TRUE),
            CSTR_EQUAL);
        if (TakesFocus(control.kind)) {
            expected.push_back(control.id);
        }
    }
    std::vector<int> order;
    const HWND first = GetNextDlgTabItem(window.handle(), nullptr, FALSE);
    for (HWND at = first; at != nullptr && order.size() <= expected.size();) {
        order.push_back(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(window.handle(), at, FALSE);
        if (at == first) {
            break;
        }
    }
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryTemplate,
                         testing::Values(Window{"main", &dialog::mainDialog},
                                         Window{"about", &dialog::aboutDialog},
                                         Window{"settings", &dialog::settingsDialog},
                                         Window{"plot", &dialog::calibrationPlotDialog},
                                         Window{"network", &dialog::networkSettingsTemplate},
                                         Window{"precise", &dialog::preciseGoToTemplate},
                                         Window{"presets", &dialog::presetsTemplate},
                                         Window{"rotator", &dialog::rotatorSettingsTemplate},
                                         Window{"station", &dialog::stationTemplate},
                                         Window{"turn", &dialog::turnToPlaceTemplate},
                                         Window{"web", &dialog::webSettingsTemplate}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace quelvo::win32
