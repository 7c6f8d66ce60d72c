// The settings dialog (dialog 129) under Wine, driven as an operator drives it: filled from a
// real profile on disk, its arrows, port list and fields changed, OK storing every value and
// putting it into force; Cancel storing nothing while the calibration plot opened from the
// dialog follows its fit and returns to the stored calibration.

#include "control/MainState.h"
#include "dialog/SettingsTemplate.h"
#include "presenter/settings/SettingsProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/core/presenter/RecordingSettingsMessages.h"
#include "tests/core/presenter/TypicalSettingsValues.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/common/MessageLoop.h"
#include "tests/win32/map/DibCanvas.h"
#include "text/Texts.h"
#include "win32/map/GdiplusSession.h"
#include "win32/plot/CalibrationPlotWindow.h"
#include "win32/settings/EditSettings.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::testing {
namespace {

namespace id = dialog::settingsId;
using win32::test::Click;
using win32::test::RunMessagesUntil;
using win32::test::WhenDialogOpens;

std::wstring TextOf(HWND dialog, int control) {
    wchar_t text[256]{};
    GetDlgItemTextW(dialog, control, text, 256);
    return text;
}

// A press of the upper arrow of an up-down control.
void ClickUpArrow(HWND dialog, int arrowsId) {
    const HWND arrows = GetDlgItem(dialog, arrowsId);
    RECT rect{};
    GetClientRect(arrows, &rect);
    const LPARAM upper = MAKELPARAM(rect.right / 2, rect.bottom / 4);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    SendMessageW(arrows, WM_LBUTTONUP, 0, upper);
}

// The operator picks an entry of a drop-down list.
void Choose(HWND dialog, int listId, int index) {
    const HWND list = GetDlgItem(dialog, listId);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

class SettingsDialogTest : public ::testing::Test {
protected:
    win32::GdiplusSession gdiplus; // the plot's chart
    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    control::MainState state;
    RecordingSettingsMessages messages;
    std::vector<std::string> called;
    presenter::SettingsWindowCalls calls{
        [this] { called.push_back("showMapSelection"); },
        [this] { called.push_back("takeMapSelection"); },
        [this] { called.push_back("reopenPort"); },
        [this] { called.push_back("restartPoll"); },
        [this] { called.push_back("renewCaptions"); },
        [this] { called.push_back("repaint"); },
    };

    void SetUp() override {
        presenter::WriteSettingsValues(profile, TypicalSettingsValues());
        profile.writeText(profile::keys::mapCaption[0], "六甲");
    }
    // What the profile on disk holds now.
    presenter::SettingsValues stored() const {
        return presenter::ReadSettingsValues(profile::Profile(folder / "quelvo.ini"));
    }
};

TEST_F(SettingsDialogTest, FillsFromTheProfileAndOkStoresTheChanges) {
    state.currentAd = 512;
    struct Seen {
        std::wstring needleWidth, readPeriod, firstAd, firstCaption, liveAd;
        int port = -1;
        bool slantRises = false;
        HWND widthBuddy = nullptr;
    } seen;
    WhenDialogOpens([&](HWND dialog) {
        seen.needleWidth = TextOf(dialog, id::needleWidth);
        seen.readPeriod = TextOf(dialog, id::readPeriod);
        seen.firstAd = TextOf(dialog, id::ad[0]);
        seen.firstCaption = TextOf(dialog, id::mapCaption[0]);
        seen.port = static_cast<int>(SendDlgItemMessageW(dialog, id::comPort, CB_GETCURSEL, 0, 0));
        seen.slantRises = IsDlgButtonChecked(dialog, id::slantRises) == BST_CHECKED;
        seen.widthBuddy = reinterpret_cast<HWND>(
            SendDlgItemMessageW(dialog, id::needleWidthArrows, UDM_GETBUDDY, 0, 0));
        RunMessagesUntil([&] { return TextOf(dialog, id::liveAd) == L"512"; });
        seen.liveAd = TextOf(dialog, id::liveAd);

        ClickUpArrow(dialog, id::needleWidthArrows);
        SetDlgItemTextW(dialog, id::readPeriod, L"7");
        Choose(dialog, id::comPort, 4);
        SetDlgItemTextW(dialog, id::mapCaption[1], L"北");
        SetDlgItemTextW(dialog, id::ad[1], L"500");
        SetDlgItemTextW(dialog, id::bearing[1], L"170");
        Click(dialog, id::cubic);
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(win32::EditSettings(nullptr, profile, state, messages, calls));

    EXPECT_EQ(seen.needleWidth, L"3");
    EXPECT_EQ(seen.readPeriod, L"5");
    EXPECT_EQ(seen.firstAd, L"100");
    EXPECT_EQ(seen.firstCaption, L"六甲");
    EXPECT_EQ(seen.port, 2);
    EXPECT_TRUE(seen.slantRises);
    EXPECT_NE(seen.widthBuddy, nullptr);
    EXPECT_EQ(seen.liveAd, L"512");

    const presenter::SettingsValues after = stored();
    EXPECT_EQ(after.needleWidth, 4);
    EXPECT_EQ(after.readPeriod, 7);
    EXPECT_EQ(after.comPortIndex, 4);
    EXPECT_EQ(after.adTexts[1], "500");
    EXPECT_EQ(after.bearingTexts[1], "170");
    EXPECT_EQ(after.equationIndex, 2);
    EXPECT_EQ(after.needleColor, TypicalSettingsValues().needleColor);
    EXPECT_EQ(profile::Profile(folder / "quelvo.ini").readText(profile::keys::mapCaption[1]), "北");
    EXPECT_EQ(state.comPortNumber, 4);
    EXPECT_EQ(called,
              (std::vector<std::string>{"showMapSelection", "takeMapSelection", "reopenPort",
                                        "restartPoll", "renewCaptions", "repaint"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsDialogTest, CancelStoresNothingWhileThePlotFollowsTheFit) {
    win32::CalibrationPlotWindow plot(nullptr, profile, state);
    bool plotShown = false;
    std::string sourceAfterFit;
    WhenDialogOpens([&](HWND dialog) {
        Click(dialog, id::calibrationPlot);
        plotShown = plot.handle() != nullptr && IsWindowVisible(plot.handle());
        SetDlgItemTextW(dialog, id::needleWidth, L"9");
        Click(dialog, id::interpolate);
        sourceAfterFit = plot.model().sourceText;
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(win32::EditSettings(nullptr, profile, state, messages, calls, &plot));

    EXPECT_TRUE(plotShown);
    EXPECT_NE(sourceAfterFit.find(text::Text(text::TextId::plotFitted)), std::string::npos);
    EXPECT_NE(plot.model().sourceText.find(text::Text(text::TextId::plotStored)),
              std::string::npos);
    EXPECT_EQ(stored().needleWidth, 3);
    EXPECT_EQ(called, std::vector<std::string>{"showMapSelection"});
    // The fit's equation was told.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_FALSE(messages.shown.front().warning);
}

// The captions of a colour of their own, as the template gives them: the dialog hands the
// colour to the static's paint; the others keep the system's.
TEST_F(SettingsDialogTest, InstructionIsRedAndSlantCaptionBlue) {
    COLORREF instruction = 0;
    COLORREF slant = 0;
    COLORREF other = 0;
    WhenDialogOpens([&](HWND dialog) {
        const HDC context = CreateCompatibleDC(nullptr);
        const auto colorOf = [&](int control) {
            SetTextColor(context, RGB(1, 2, 3));
            SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
            return GetTextColor(context);
        };
        instruction = colorOf(id::instruction);
        slant = colorOf(id::slantGroup);
        other = colorOf(id::minAdLabel);
        DeleteDC(context);
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(win32::EditSettings(nullptr, profile, state, messages, calls));
    EXPECT_EQ(instruction, RGB(250, 5, 5));
    EXPECT_EQ(slant, RGB(5, 5, 250));
    EXPECT_NE(other, RGB(250, 5, 5));
    EXPECT_NE(other, RGB(5, 5, 250));
}

// The colour dialog's fields for red, green and blue.
constexpr int redField = 706;
constexpr int greenField = 707;
constexpr int blueField = 708;

TEST_F(SettingsDialogTest, NeedleColourComesFromThePlatformsChooserAndShowsInItsSwatch) {
    COLORREF offered = 0;
    COLORREF swatch = 0;
    WhenDialogOpens([&](HWND dialog) {
        WhenDialogOpens([&](HWND chooser) {
            const auto field = [chooser](int fieldId) {
                return static_cast<int>(GetDlgItemInt(chooser, fieldId, nullptr, FALSE));
            };
            offered = RGB(field(redField), field(greenField), field(blueField));
            SetDlgItemInt(chooser, redField, 10, FALSE);
            SetDlgItemInt(chooser, greenField, 20, FALSE);
            SetDlgItemInt(chooser, blueField, 30, FALSE);
            Click(chooser, IDOK);
        });
        Click(dialog, id::needleColor[1]);
        const HWND frame = GetDlgItem(dialog, id::swatch[1]);
        RECT client{};
        GetClientRect(frame, &client);
        test::DibCanvas canvas(client.right, client.bottom, RGB(255, 255, 255));
        SendMessageW(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
        swatch = canvas.pixel(client.right / 2, client.bottom / 2);
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(win32::EditSettings(nullptr, profile, state, messages, calls));

    // The chooser opened on map 2's colour, 0x0000FF: red.
    EXPECT_EQ(offered, RGB(255, 0, 0));
    EXPECT_EQ(swatch, RGB(10, 20, 30));
    EXPECT_EQ(stored().needleColor[1], 0x1E140A);
}

} // namespace
} // namespace quelvo::testing
