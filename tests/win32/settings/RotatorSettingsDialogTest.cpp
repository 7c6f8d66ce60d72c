// The rotator dialog under Wine, driven as an operator drives it: the search filters the list,
// a model and a port are chosen from their lists (the port's edit showing the choice before
// the dialog reads it), OK hands back what was entered and refuses what is not sound, and the
// Test button reads Hamlib's own dummy rotator once while the dialog's modal loop runs.

#include "win32/settings/RotatorSettingsDialog.h"

#include "dialog/RotatorSettingsTemplate.h"
#include "presenter/settings/ProbeRotatorTester.h"
#include "profile/Profile.h"
#include "tests/core/presenter/FakeRotatorTester.h"
#include "tests/core/presenter/RotatorChoices.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/common/MessageLoop.h"
#include "text/TextFormat.h"
#include "win32/common/Win32Dispatcher.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::testing {
namespace {

namespace id = dialog::rotatorId;
using win32::test::Click;
using win32::test::RunMessagesUntil;
using win32::test::TextOf;
using win32::test::Type;
using win32::test::WhenDialogOpens;

bool Enabled(HWND dialog, int control) {
    return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE;
}

// The operator picks a row of a list box.
void ChooseRow(HWND dialog, int control, int row) {
    const HWND list = GetDlgItem(dialog, control);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// The operator steps to the next entry of an editable combo box's list with the arrow key,
// which tells of the choice before its edit shows it.
void StepDown(HWND dialog, int control) {
    const HWND combo = GetDlgItem(dialog, control);
    SetFocus(combo);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
}

TEST(RotatorSettingsDialog, OkHandsBackWhatWasChosenAndTyped) {
    FakeRotatorTester tester;
    std::string chosenText;
    std::string portKind;
    int rows = 0;
    WhenDialogOpens([&](HWND dialog) {
        Click(dialog, id::hamlib);
        Type(dialog, id::search, "yaesu");
        rows = static_cast<int>(SendDlgItemMessageW(dialog, id::models, LB_GETCOUNT, 0, 0));
        ChooseRow(dialog, id::models, 2);
        chosenText = TextOf(dialog, id::chosen);
        Type(dialog, id::port, "");
        StepDown(dialog, id::port);
        portKind = TextOf(dialog, id::portKind);
        StepDown(dialog, id::port);
        Type(dialog, id::offset, "-7.5");
        Click(dialog, dialog::okId);
    });
    const auto chosen = win32::ChooseRotatorSettings(nullptr, rotator::RotatorSettings{},
                                                     SomeRotatorChoices(), tester);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(chosenText, "モデル: Yaesu GS-232B (603)");
    EXPECT_EQ(portKind, text::Text(text::TextId::rotatorPortSerial));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen,
              (rotator::RotatorSettings{rotator::Driver::hamlib, 603, "COM2", 9600, -7.5}));
}

TEST(RotatorSettingsDialog, OkRefusesABadOffsetSayingWhyAndCancelHandsBackNothing) {
    FakeRotatorTester tester;
    std::string refusal;
    bool stayedOpen = false;
    WhenDialogOpens([&](HWND dialog) {
        Type(dialog, id::offset, "12,5");
        Click(dialog, dialog::okId);
        refusal = TextOf(dialog, id::error);
        stayedOpen = IsWindowVisible(dialog) != FALSE;
        Click(dialog, dialog::cancelId);
    });
    EXPECT_FALSE(win32::ChooseRotatorSettings(
        nullptr, {rotator::Driver::hamlib, 603, "COM1", 9600, 0.0}, SomeRotatorChoices(), tester));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refusal, text::FormatText(text::TextId::rotatorBadOffset, "12,5"));
}

TEST(RotatorSettingsDialog, TestReadsTheDummyRotatorWhileTheDialogRuns) {
    test::TempFolder folder;
    const profile::Profile profile(folder / "quelvo.ini");
    win32::Win32Dispatcher answers;
    presenter::ProbeRotatorTester tester(answers, profile);
    bool disabledWhileRunning = false;
    bool answered = false;
    std::string result;
    WhenDialogOpens([&](HWND dialog) {
        Click(dialog, id::test);
        disabledWhileRunning = !Enabled(dialog, id::test);
        answered = RunMessagesUntil([&] { return Enabled(dialog, id::test); });
        result = TextOf(dialog, id::testResult);
        Click(dialog, dialog::cancelId);
    });
    win32::ChooseRotatorSettings(nullptr, {rotator::Driver::hamlib, 1, "", 9600, 0.0},
                                 presenter::OfferedRotatorChoices(profile), tester);
    EXPECT_TRUE(disabledWhileRunning);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(result.starts_with("Hamlib Dummy: ")) << result;
}

} // namespace
} // namespace quelvo::testing
