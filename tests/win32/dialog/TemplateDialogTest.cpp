#include "win32/dialog/TemplateDialog.h"

#include "base/WideText.h"
#include "tests/support/LanguageInUse.h"
#include "tests/win32/common/MessageLoop.h"
#include "text/Texts.h"
#include "win32/common/GdiObject.h"
#include "win32/dialog/DialogTemplateBuilder.h"
#include "win32/dialog/Win32DialogView.h"

#include <array>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

namespace quelvo::win32 {
namespace {

using dialog::Control;
using dialog::ControlKind;

// One control of every kind, in the order a dialog would tab through them.
namespace id {
constexpr int label = 101;
constexpr int address = 102;
constexpr int hinted = 103;
constexpr int port = 104;
constexpr int enabled = 105;
constexpr int shortPath = 106;
constexpr int longPath = 107;
constexpr int choice = 108;
constexpr int list = 109;
constexpr int shown = 110;
constexpr int lines = 111;
constexpr int group = 112;
constexpr int swatch = 113;
constexpr int picture = 114;
constexpr int chart = 115;
constexpr int error = 116;
constexpr int centred = 117;
constexpr int right = 118;
constexpr int width = 119;
constexpr int widthArrows = 120;
constexpr int apply = 121;
constexpr int secret = 122;
} // namespace id

constexpr auto everyKind = std::to_array<Control>({
    {id::label, ControlKind::leftText, text::TextId::networkAddress, {7, 7, 60, 10}},
    {id::address,
     ControlKind::edit,
     text::TextId::none,
     {70, 5, 80, 14},
     text::TextId::networkAddress},
    {id::hinted,
     ControlKind::edit,
     text::TextId::turnPlaceHint,
     {160, 5, 80, 14},
     text::TextId::turnPlace},
    {id::port,
     ControlKind::numberEdit,
     text::TextId::none,
     {70, 22, 50, 14},
     text::TextId::networkPort},
    {id::secret,
     ControlKind::passwordEdit,
     text::TextId::none,
     {130, 22, 60, 14},
     text::TextId::webPasswordLabel},
    {id::enabled, ControlKind::checkBox, text::TextId::networkEnabled, {7, 40, 120, 12}},
    {id::shortPath, ControlKind::firstRadio, text::TextId::turnShortPath, {7, 55, 60, 12}},
    {id::longPath, ControlKind::radio, text::TextId::turnLongPath, {70, 55, 60, 12}},
    {id::choice,
     ControlKind::comboBox,
     text::TextId::none,
     {7, 70, 60, 14},
     text::TextId::stationMaps},
    {id::list, ControlKind::listBox, text::TextId::none, {70, 70, 60, 40}, text::TextId::plotTitle},
    {id::shown,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {140, 70, 60, 14},
     text::TextId::stationName},
    {id::lines,
     ControlKind::multilineReadOnlyEdit,
     text::TextId::none,
     {140, 90, 100, 30},
     text::TextId::preciseLearnedName},
    {id::group, ControlKind::groupBox, text::TextId::turnPaths, {5, 115, 120, 40}},
    {id::swatch,
     ControlKind::colorSwatch,
     text::TextId::none,
     {10, 125, 18, 11},
     text::TextId::stationMap1},
    {id::picture,
     ControlKind::icon,
     text::TextId::none,
     {40, 125, 21, 21},
     text::TextId::aboutIcon},
    {id::chart, ControlKind::area, text::TextId::none, {130, 125, 60, 30}, text::TextId::plotTitle},
    {id::error, ControlKind::errorText, text::TextId::stationError, {7, 160, 100, 10}},
    {id::centred, ControlKind::centredText, text::TextId::networkPort, {110, 160, 60, 10}},
    {id::right, ControlKind::rightText, text::TextId::networkPark, {180, 160, 60, 10}},
    {id::width, ControlKind::edit, text::TextId::none, {7, 175, 30, 14}, text::TextId::networkPark},
    {id::widthArrows, ControlKind::upDown, text::TextId::none, {37, 175, 11, 14}},
    {id::apply, ControlKind::pushButton, text::TextId::stationGenerateMap1, {60, 175, 60, 16}},
    {dialog::okId, ControlKind::defaultButton, text::TextId::dialogOk, {130, 175, 50, 16}},
    {dialog::cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {190, 175, 50, 16}},
});

constexpr dialog::Template everyKindTemplate{
    text::TextId::networkTitle, {0, 0, 250, 200}, everyKind};

constexpr DWORD formStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// As the dialog manager places a control: its corner and its size each in pixels.
RECT Pixels(HWND dialog, const dialog::Rect& rect) {
    RECT pixels{rect.left, rect.top, rect.width, rect.height};
    MapDialogRect(dialog, &pixels);
    return {pixels.left, pixels.top, pixels.left + pixels.right, pixels.top + pixels.bottom};
}

RECT PlaceInDialog(HWND dialog, HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::wstring ClassName(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

LONG Style(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& character : text) {
        character = static_cast<wchar_t>(towlower(character));
    }
    return text;
}

class TemplateDialogTest : public testing::Test {
protected:
    TemplateForm form{nullptr, everyKindTemplate, formStyle, {}};
    HWND dialog = form.handle();
    Win32DialogView view{dialog, everyKindTemplate};

    HWND item(int control) const { return GetDlgItem(dialog, control); }
};

struct ClassCase {
    int control;
    const wchar_t* className;
    DWORD style;    // bits the control has
    DWORD typeMask; // the bits of the type field compared whole (0: none)
};

TEST_F(TemplateDialogTest, EveryControlHasItsIdClassAndStyles) {
    const ClassCase cases[] = {
        {id::label, L"static", SS_LEFT | SS_NOPREFIX, SS_TYPEMASK},
        {id::address, L"edit", ES_AUTOHSCROLL | WS_TABSTOP, 0},
        {id::port, L"edit", WS_TABSTOP, 0},
        {id::secret, L"edit", ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP, 0},
        {id::enabled, L"button", BS_AUTOCHECKBOX | WS_TABSTOP, BS_TYPEMASK},
        {id::shortPath, L"button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, BS_TYPEMASK},
        {id::longPath, L"button", BS_AUTORADIOBUTTON, BS_TYPEMASK},
        {id::choice, L"combobox", CBS_DROPDOWNLIST | WS_TABSTOP, 0x3},
        {id::list, L"listbox", LBS_NOTIFY | WS_TABSTOP, 0},
        {id::shown, L"edit", ES_READONLY | WS_TABSTOP, 0},
        {id::lines, L"edit", ES_MULTILINE | ES_READONLY, 0},
        {id::group, L"button", BS_GROUPBOX, BS_TYPEMASK},
        {id::swatch, L"static", SS_OWNERDRAW, SS_TYPEMASK},
        {id::picture, L"static", SS_ICON, SS_TYPEMASK},
        {id::chart, L"static", SS_OWNERDRAW | SS_NOTIFY, SS_TYPEMASK},
        {id::error, L"static", SS_LEFT, SS_TYPEMASK},
        {id::centred, L"static", SS_CENTER, SS_TYPEMASK},
        {id::right, L"static", SS_RIGHT, SS_TYPEMASK},
        {id::widthArrows, L"msctls_updown32", UDS_SETBUDDYINT | UDS_AUTOBUDDY, 0},
        {id::apply, L"button", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, BS_TYPEMASK},
        {dialog::okId, L"button", BS_DEFPUSHBUTTON | BS_MULTILINE | WS_TABSTOP, BS_TYPEMASK},
        {dialog::cancelId, L"button", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, BS_TYPEMASK},
    };
    for (const ClassCase& expected : cases) {
        SCOPED_TRACE(expected.control);
        const HWND control = item(expected.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Lower(ClassName(control)), expected.className);
        const auto style = static_cast<DWORD>(Style(control));
        EXPECT_EQ(style & expected.style, expected.style);
        if (expected.typeMask != 0) {
            EXPECT_EQ(style & expected.typeMask, expected.style & expected.typeMask);
        }
    }
    // The number edit's arrows come right after it and set its text.
    const HWND arrows = GetWindow(item(id::port), GW_HWNDNEXT);
    EXPECT_EQ(Lower(ClassName(arrows)), L"msctls_updown32");
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)), item(id::port));
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(item(id::widthArrows), UDM_GETBUDDY, 0, 0)),
              item(id::width));
}

TEST_F(TemplateDialogTest, ControlsSitWhereTheTemplatePutsThemInDialogUnits) {
    for (const Control& control : everyKind) {
        SCOPED_TRACE(control.id);
        const RECT expected = Pixels(dialog, control.rect);
        const RECT place = PlaceInDialog(dialog, item(control.id));
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        switch (control.kind) {
        case ControlKind::comboBox: // its height is the font's, its list opens below
            EXPECT_EQ(place.right, expected.right);
            break;
        case ControlKind::numberEdit: { // the box, then its arrows, fill the rectangle
            const RECT arrows = PlaceInDialog(dialog, GetWindow(item(control.id), GW_HWNDNEXT));
            EXPECT_EQ(place.bottom, expected.bottom);
            EXPECT_EQ(place.right, arrows.left);
            EXPECT_EQ(arrows.bottom, expected.bottom);
            break;
        }
        case ControlKind::icon:   // as large as its icon, from its corner
        case ControlKind::upDown: // as wide as the platform draws arrows
            break;
        default:
            EXPECT_EQ(place.right, expected.right);
            EXPECT_EQ(place.bottom, expected.bottom);
        }
    }
}

TEST_F(TemplateDialogTest, TabOrderIsTheTemplatesOrder) {
    const std::vector<int> expected{id::address,  id::hinted,      id::port,   id::secret,
                                    id::enabled,  id::shortPath,   id::choice, id::list,
                                    id::shown,    id::lines,       id::width,  id::apply,
                                    dialog::okId, dialog::cancelId};
    std::vector<int> order;
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    HWND at = first;
    do {
        order.push_back(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(dialog, at, FALSE);
    } while (at != first && order.size() <= expected.size());
    EXPECT_EQ(order, expected);
}

TEST_F(TemplateDialogTest, TheDialogAndItsControlsShowTheirCaptions) {
    wchar_t title[64]{};
    GetWindowTextW(dialog, title, 64);
    EXPECT_EQ(base::Utf8FromWide(title), text::Text(text::TextId::networkTitle));
    EXPECT_EQ(view.text(id::enabled), text::Text(text::TextId::networkEnabled));
    EXPECT_EQ(view.text(id::group), text::Text(text::TextId::turnPaths));
    EXPECT_EQ(view.text(dialog::okId), text::Text(text::TextId::dialogOk));
    // An edit's caption is its hint, not its text.
    EXPECT_EQ(view.text(id::hinted), "");
    wchar_t hint[64]{};
    ASSERT_TRUE(
        SendMessageW(item(id::hinted), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 64));
    EXPECT_EQ(base::Utf8FromWide(hint), text::Text(text::TextId::turnPlaceHint));
}

TEST_F(TemplateDialogTest, AControlWithoutACaptionIsNamedByTheLabelJustBeforeIt) {
    // A screen reader takes the name from the static just before a control (MSAA): a hidden
    // label where the template has none that says the name, an edit's hint being no name...
    const HWND hidden = GetWindow(item(id::hinted), GW_HWNDPREV);
    EXPECT_EQ(Lower(ClassName(hidden)), L"static");
    EXPECT_FALSE(IsWindowVisible(hidden));
    wchar_t name[64]{};
    GetWindowTextW(hidden, name, 64);
    EXPECT_EQ(base::Utf8FromWide(name), text::Text(text::TextId::turnPlace));
    // ...and none where the template's own label does.
    EXPECT_EQ(GetWindow(item(id::address), GW_HWNDPREV), item(id::label));
    // A static that is no label is named by its own text.
    EXPECT_EQ(view.text(id::chart), text::Text(text::TextId::plotTitle));
}

TEST_F(TemplateDialogTest, TextsShownAgainInAnotherLanguageLeaveWhatTheBoxesHold) {
    view.setText(id::address, "JA1ABC");
    const quelvo::test::LanguageInUse english(text::Language::english);
    ASSERT_NE(text::Text(text::TextId::networkEnabled),
              text::Text(text::TextId::networkEnabled, text::Language::japanese));
    ShowTemplateTexts(dialog, everyKindTemplate);

    for (const auto& [control, caption] : {std::pair{id::enabled, text::TextId::networkEnabled},
                                           std::pair{id::group, text::TextId::turnPaths},
                                           std::pair{id::label, text::TextId::networkAddress},
                                           std::pair{id::chart, text::TextId::plotTitle}}) {
        EXPECT_EQ(view.text(control), text::Text(caption)) << control;
    }
    wchar_t name[64]{};
    GetWindowTextW(GetWindow(item(id::hinted), GW_HWNDPREV), name, 64);
    EXPECT_EQ(base::Utf8FromWide(name), text::Text(text::TextId::turnPlace));
    wchar_t hint[64]{};
    ASSERT_TRUE(
        SendMessageW(item(id::hinted), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 64));
    EXPECT_EQ(base::Utf8FromWide(hint), text::Text(text::TextId::turnPlaceHint));
    EXPECT_EQ(view.text(id::address), "JA1ABC");
}

TEST_F(TemplateDialogTest, TextsGoThroughTheViewAsUtf8) {
    const std::string japanese = "方位 東京 ±180°";
    for (const int control : {id::address, id::label, id::shown, id::error, dialog::okId}) {
        SCOPED_TRACE(control);
        view.setText(control, japanese);
        EXPECT_EQ(view.text(control), japanese);
    }
    view.setText(id::lines, "一行目\n二行目");
    EXPECT_EQ(view.text(id::lines), "一行目\n二行目");
    EXPECT_EQ(SendMessageW(item(id::lines), EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(TemplateDialogTest, ANumberEditKeepsItsValueInItsRange) {
    view.setRange(id::port, 1, 65535, 1);
    view.setText(id::port, "4533");
    EXPECT_EQ(view.text(id::port), "4533");
    view.setText(id::port, "70000");
    EXPECT_EQ(view.text(id::port), "65535");
    // The arrow keys step it within its range.
    SendMessageW(item(id::port), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(view.text(id::port), "65535");
    SendMessageW(item(id::port), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(view.text(id::port), "65534");
    // Arrows of their own take the range and step.
    view.setRange(id::widthArrows, 1, 10, 2);
    int low = 0;
    int high = 0;
    SendMessageW(item(id::widthArrows), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                 reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 10);
    UDACCEL accel{};
    SendMessageW(item(id::widthArrows), UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    EXPECT_EQ(accel.nInc, 2U);
    view.enable(id::port, false);
    EXPECT_FALSE(IsWindowEnabled(item(id::port)));
    EXPECT_FALSE(IsWindowEnabled(GetWindow(item(id::port), GW_HWNDNEXT)));
}

TEST_F(TemplateDialogTest, ChecksListsAndChoicesGoThroughTheView) {
    view.setChecked(id::enabled, true);
    EXPECT_TRUE(view.checked(id::enabled));
    view.setChecked(id::longPath, true);
    EXPECT_TRUE(view.checked(id::longPath));
    EXPECT_FALSE(view.checked(id::shortPath));
    for (const int control : {id::choice, id::list}) {
        SCOPED_TRACE(control);
        view.setItems(control, {"COM1", "COM9 (仮想)"});
        EXPECT_EQ(view.selection(control), -1);
        view.setSelection(control, 1);
        EXPECT_EQ(view.selection(control), 1);
        view.setItems(control, {"COM3"});
        EXPECT_EQ(view.selection(control), -1);
    }
    EXPECT_EQ(SendMessageW(item(id::choice), CB_GETCOUNT, 0, 0), 1);
}

TEST_F(TemplateDialogTest, ASwatchIsABlackFrameFilledWithItsColour) {
    constexpr int fill = 0x0000C0FF; // orange, as 0x00BBGGRR
    view.setColor(id::swatch, fill);
    // Painted into a bitmap of its own, which no other window on the display can cover.
    const HWND swatch = item(id::swatch);
    RECT client{};
    GetClientRect(swatch, &client);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap.get());
    SendMessageW(swatch, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF middle = GetPixel(memory, client.right / 2, client.bottom / 2);
    const COLORREF corner = GetPixel(memory, 0, 0);
    SelectObject(memory, previous);
    DeleteDC(memory);
    EXPECT_EQ(middle, static_cast<COLORREF>(fill));
    EXPECT_EQ(corner, RGB(0, 0, 0));
}

TEST_F(TemplateDialogTest, FocusSelectsAnEditsWholeText) {
    view.setText(id::address, "127.0.0.1");
    view.focus(id::address);
    EXPECT_EQ(GetFocus(), item(id::address));
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(item(id::address), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 9U);
}

TEST(TemplateDialog, ClicksAndEditsReachTheCommandHandler) {
    std::vector<std::pair<int, int>> commands;
    TemplateForm form{nullptr,
                      everyKindTemplate,
                      formStyle,
                      {{},
                       [&](HWND, int control, int notification) {
                           commands.emplace_back(control, notification);
                           return true;
                       },
                       {}}};
    test::Click(form.handle(), id::apply);
    test::Click(form.handle(), id::enabled);
    SetDlgItemTextW(form.handle(), id::address, L"10.0.0.1");
    const std::vector<std::pair<int, int>> expected{
        {id::apply, BN_CLICKED}, {id::enabled, BN_CLICKED}, {id::address, EN_CHANGE}};
    std::vector<std::pair<int, int>> seen;
    for (const auto& command : commands) {
        if (command.second == BN_CLICKED || command.second == EN_CHANGE) {
            seen.push_back(command);
        }
    }
    EXPECT_EQ(seen, expected);
}

struct ModalCase {
    const char* name;
    int pressed;
    INT_PTR ended;
};

class RunModalTest : public testing::TestWithParam<ModalCase> {};

TEST_P(RunModalTest, OkAndCancelEndTheDialogWithTheirId) {
    bool initialised = false;
    test::WhenDialogOpens([](HWND dialog) { test::Click(dialog, GetParam().pressed); });
    const INT_PTR ended = RunModal(
        nullptr, everyKindTemplate, [](HWND, int, int) { return false; },
        [&](HWND dialog) { initialised = GetDlgItem(dialog, id::address) != nullptr; });
    EXPECT_TRUE(initialised);
    EXPECT_EQ(ended, GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RunModalTest,
                         testing::Values(ModalCase{"ok", dialog::okId, IDOK},
                                         ModalCase{"cancel", dialog::cancelId, IDCANCEL}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(RunModal, AHandlerThatTakesOkKeepsTheDialogOpen) {
    int okPresses = 0;
    test::WhenDialogOpens([](HWND dialog) {
        test::Click(dialog, dialog::okId);
        test::Click(dialog, dialog::cancelId);
    });
    const INT_PTR ended = RunModal(nullptr, everyKindTemplate, [&](HWND, int control, int) {
        okPresses += control == dialog::okId ? 1 : 0;
        return control == dialog::okId;
    });
    EXPECT_EQ(okPresses, 1);
    EXPECT_EQ(ended, IDCANCEL);
}

} // namespace
} // namespace quelvo::win32
