// Every window of the program built from its template in each language, as the shell builds
// it, and every caption measured in the font of its control against the room the control
// leaves it: a caption cut off or wrapped out of its box fails, naming the window, the
// control, the language and the text.

#include "base/WideText.h"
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
#include "tests/support/CaptionCases.h"
#include "tests/support/LanguageInUse.h"
#include "text/TextFormat.h"
#include "text/Texts.h"
#include "win32/dialog/TemplateDialog.h"

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quelvo::win32 {
namespace {

namespace support = quelvo::test;
using dialog::ControlKind;

// Pixels a push button keeps free between its edges and its caption, for the focus frame.
constexpr int buttonCaptionPadding = 4;
// Pixels between a check box's or radio button's indicator and its caption.
constexpr int indicatorGap = 4;

struct Window {
    const char* name;
    const dialog::Template& (*form)(text::Language);
    // Controls the window adds to its template, made in the dialog's font.
    std::span<const dialog::Control> added = {};
};

const std::vector<Window>& Windows() {
    static const std::vector<Window> windows{
        {"main", support::EveryLanguage<dialog::mainDialog>},
        {"settings", dialog::SettingsDialog, std::span(&dialog::settingsPlotButton, 1)},
        {"plot", dialog::CalibrationPlotDialog},
        {"station", support::EveryLanguage<dialog::stationTemplate>},
        {"presets", support::EveryLanguage<dialog::presetsTemplate>},
        {"network", support::EveryLanguage<dialog::networkSettingsTemplate>},
        {"web", support::EveryLanguage<dialog::webSettingsTemplate>},
        {"rotator", support::EveryLanguage<dialog::rotatorSettingsTemplate>},
        {"precise", support::EveryLanguage<dialog::preciseGoToTemplate>},
        {"turn", support::EveryLanguage<dialog::turnToPlaceTemplate>},
        {"about", support::EveryLanguage<dialog::aboutDialog>},
    };
    return windows;
}

// A caption as a control draws it: its font, and the room the control leaves its text.
struct Room {
    HFONT font;
    RECT area;
};

// As the dialog manager places a control: its origin and its size each in pixels.
RECT InDialog(HWND dialog, const dialog::Rect& units) {
    RECT rect{units.left, units.top, units.width, units.height};
    MapDialogRect(dialog, &rect);
    return {rect.left, rect.top, rect.left + rect.right, rect.top + rect.bottom};
}

// The visible child at the template's place; a control the template leaves unaddressed has
// no id of its own to look it up by.
HWND ControlAt(HWND dialog, const dialog::Control& control) {
    if (control.id != dialog::unaddressed) {
        return GetDlgItem(dialog, control.id);
    }
    const RECT wanted = InDialog(dialog, control.rect);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0 && EqualRect(&rect, &wanted)) {
            return child;
        }
    }
    return nullptr;
}

// An edit's hint is drawn in its formatting rectangle; an editable combo box's in its edit.
RECT TextArea(HWND made, ControlKind kind) {
    RECT area{};
    if (kind == ControlKind::editableComboBox) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(made, &parts);
        made = parts.hwndItem;
    }
    if (kind == ControlKind::edit || kind == ControlKind::editableComboBox) {
        SendMessageW(made, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    } else {
        GetClientRect(made, &area);
    }
    return area;
}

class Measure {
public:
    explicit Measure(HFONT font) : context_(GetDC(nullptr)), old_(SelectObject(context_, font)) {
        GetTextMetricsW(context_, &metrics_);
    }
    ~Measure() {
        SelectObject(context_, old_);
        ReleaseDC(nullptr, context_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int lineHeight() const { return metrics_.tmHeight; }
    int averageWidth() const { return metrics_.tmAveCharWidth; }
    // The width drawn on one line: to the last glyph's ink, as nothing past it is cut off.
    LONG oneLine(std::wstring_view text) const {
        LONG width = drawn(text, 0, DT_SINGLELINE).cx;
        ABC last{};
        if (!text.empty() && GetCharABCWidthsW(context_, text.back(), text.back(), &last) &&
            last.abcC > 0) {
            width -= static_cast<LONG>(last.abcC);
        }
        return width;
    }
    SIZE wrapped(std::wstring_view text, LONG width) const {
        return drawn(text, width, DT_WORDBREAK);
    }

private:
    SIZE drawn(std::wstring_view text, LONG width, UINT format) const {
        RECT rect{0, 0, width, 0};
        DrawTextW(context_, text.data(), static_cast<int>(text.size()), &rect,
                  format | DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

    HDC context_;
    HGDIOBJ old_;
    TEXTMETRICW metrics_{};
};

std::vector<std::wstring_view> Lines(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    for (std::size_t end = text.find(L'\n'); end != std::wstring_view::npos;
         end = text.find(L'\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

// Each line of a button's caption on one line within its edges, and all its lines within its
// height; a check box's or radio button's beside its indicator.
::testing::AssertionResult ButtonFits(const Measure& measure, const RECT& area, ControlKind kind,
                                      std::wstring_view text) {
    const bool push = kind == ControlKind::pushButton || kind == ControlKind::defaultButton;
    const LONG width = area.right - area.left -
                       (push ? 2 * GetSystemMetrics(SM_CXEDGE) + buttonCaptionPadding
                             : GetSystemMetrics(SM_CXMENUCHECK) + indicatorGap);
    const std::vector<std::wstring_view> lines = Lines(text);
    for (const std::wstring_view line : lines) {
        if (auto across = support::Within(measure.oneLine(line), width, "across"); !across) {
            return across;
        }
    }
    const LONG height = area.bottom - area.top - (push ? 2 * GetSystemMetrics(SM_CYEDGE) : 0);
    return lines.size() == 1
               ? ::testing::AssertionSuccess()
               : support::Within(LONG(lines.size()) * measure.lineHeight(), height, "down");
}

// A box under two lines high holds one line; a taller one holds its text word-wrapped.
::testing::AssertionResult LabelFits(const Measure& measure, const RECT& area,
                                     std::wstring_view text) {
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    if (height < 2 * measure.lineHeight()) {
        if (text.find(L'\n') != std::wstring_view::npos) {
            return ::testing::AssertionFailure() << "has several lines for a box of one";
        }
        return support::Within(measure.oneLine(text), width, "across on one line");
    }
    const SIZE needed = measure.wrapped(text, width);
    if (auto across = support::Within(needed.cx, width, "across"); !across) {
        return across;
    }
    return support::Within(needed.cy, height, "down, word-wrapped");
}

::testing::AssertionResult CaptionFits(const Room& room, ControlKind kind, std::wstring_view text) {
    const Measure measure(room.font);
    const LONG width = room.area.right - room.area.left;
    switch (kind) {
    case ControlKind::pushButton:
    case ControlKind::defaultButton:
    case ControlKind::checkBox:
    case ControlKind::firstRadio:
    case ControlKind::radio:
        return ButtonFits(measure, room.area, kind, text);
    case ControlKind::groupBox:
        // The title stands in from the frame's edges by about a character.
        return support::Within(measure.oneLine(text) + 2 * measure.averageWidth(), width, "across");
    case ControlKind::edit:
    case ControlKind::editableComboBox:
        return support::Within(measure.oneLine(text), width, "across");
    default:
        return LabelFits(measure, room.area, text);
    }
}

class CaptionsFit : public ::testing::TestWithParam<std::tuple<std::size_t, text::Language>> {};

TEST_P(CaptionsFit, EveryCaptionFitsItsControlInTheDialogFont) {
    const auto [index, language] = GetParam();
    const Window& window = Windows()[index];
    const dialog::Template& form = window.form(language);
    const support::LanguageInUse shown(language);
    const TemplateForm built(nullptr, form, WS_POPUP | WS_CAPTION, {});
    const HWND dialog = built.handle();
    const auto check = [&](const dialog::Control& control, const Room& room) {
        EXPECT_TRUE(CaptionFits(room, control.kind,
                                base::WideFromUtf8(text::Text(control.caption, language))))
            << support::CaptionPlace(window.name, control, language);
    };
    for (const dialog::Control& control : form.controls) {
        if (control.caption == text::TextId::none) {
            continue;
        }
        const HWND made = ControlAt(dialog, control);
        ASSERT_NE(made, nullptr) << window.name << " control " << control.id;
        check(control, {reinterpret_cast<HFONT>(SendMessageW(made, WM_GETFONT, 0, 0)),
                        TextArea(made, control.kind)});
    }
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    for (const dialog::Control& control : window.added) {
        RECT area = InDialog(dialog, control.rect);
        OffsetRect(&area, -area.left, -area.top);
        check(control, {dialogFont, area});
    }
}

class SkyLinesFit : public ::testing::TestWithParam<text::Language> {};

// The station dialog's lines of the Sun and the Moon, at their widest numbers.
TEST_P(SkyLinesFit, AtTheirLongestInTheStationDialog) {
    const support::LanguageInUse shown(GetParam());
    const TemplateForm built(nullptr, dialog::stationTemplate, WS_POPUP | WS_CAPTION, {});
    for (const auto& [id, line] : {std::pair{dialog::stationId::sun, text::TextId::skySun},
                                   std::pair{dialog::stationId::moon, text::TextId::skyMoon}}) {
        const auto control = std::ranges::find(dialog::stationControls, id, &dialog::Control::id);
        ASSERT_NE(control, dialog::stationControls.end());
        const HWND made = ControlAt(built.handle(), *control);
        ASSERT_NE(made, nullptr) << id;
        const std::string longest = text::FormatText(line, "359.9", "-89.9", "23:59", "23:59");
        EXPECT_TRUE(CaptionFits({reinterpret_cast<HFONT>(SendMessageW(made, WM_GETFONT, 0, 0)),
                                 TextArea(made, control->kind)},
                                control->kind, base::WideFromUtf8(longest)))
            << longest;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SkyLinesFit, ::testing::ValuesIn(text::languages),
                         [](const auto& info) {
                             return std::string(text::CodeOfLanguage(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFit,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Windows().size()),
                                            ::testing::ValuesIn(text::languages)),
                         [](const auto& info) {
                             return support::WindowInLanguage(
                                 Windows()[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

} // namespace
} // namespace quelvo::win32
