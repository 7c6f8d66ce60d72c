// Every window an operator can open, opened as the main window opens it, in each language: each
// text the operator reads or a screen reader names a control by (titles, captions, hidden
// labels, hints, list, table and menu entries, the messages told) is in the window's language
// (tests/support/LanguageRules.h).

#include "base/WideText.h"
#include "dialog/MainTemplate.h"
#include "dialog/SettingsTemplate.h"
#include "presenter/main/ProgramLanguage.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "tests/support/Environment.h"
#include "tests/support/LanguageInUse.h"
#include "tests/support/LanguageRules.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/common/MessageLoop.h"
#include "tests/win32/map/GdiplusEnvironment.h"
#include "text/CurrentLanguage.h"
#include "win32/main/MainWindow.h"
#include "win32/main/Win32MainWindowDialogs.h"

#include <algorithm>
#include <commctrl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new quelvo::test::GdiplusEnvironment);

using presenter::MenuId;
using text::Language;

// One text as a window shows it, and where: "settings, control 1004", "context menu, entry 3.1".
struct Shown {
    std::string where;
    std::wstring text;
};

std::wstring WindowTextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[64]{};
    GetClassNameW(window, className, 64);
    return CompareStringOrdinal(className, -1, name, -1, TRUE) == CSTR_EQUAL;
}

// A list entry by the messages that measure and read it (CB_GETLBTEXTLEN, CB_GETLBTEXT).
std::wstring EntryOf(HWND list, UINT lengthMessage, UINT textMessage, WPARAM index) {
    const LRESULT length = SendMessageW(list, lengthMessage, index, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// A column title (LVM_GETCOLUMNW) or a cell (LVM_GETITEMTEXTW), which fill the text of what
// they are given.
template <typename Item> std::wstring TableText(HWND table, UINT message, int index, Item item) {
    wchar_t text[256]{};
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(table, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

class Walk {
public:
    // Every text of window and of every control in it.
    void window(HWND window, std::string_view name) {
        const std::size_t before = shown_.size();
        name_ = name;
        add("title", WindowTextOf(window));
        EnumChildWindows(window, &Walk::childOf, reinterpret_cast<LPARAM>(this));
        EXPECT_GT(shown_.size(), before) << name << " shows no text";
    }

    // Every entry of a menu and of its submenus; 3.1 is the first entry of the third's submenu.
    void menu(HMENU menu, const std::string& where) {
        name_ = "context menu";
        for (int index = 0; index < GetMenuItemCount(menu); ++index) {
            wchar_t text[256]{};
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_STRING | MIIM_SUBMENU;
            item.dwTypeData = text;
            item.cch = 256;
            GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &item);
            const std::string at = where + std::to_string(index + 1);
            add("entry " + at, text);
            if (item.hSubMenu != nullptr) {
                this->menu(item.hSubMenu, at + ".");
            }
        }
    }

    void message(std::string_view text, std::string_view detail) {
        name_ = "message";
        add("text", base::WideFromUtf8(text));
        add("detail", base::WideFromUtf8(detail));
    }

    const std::vector<Shown>& shown() const { return shown_; }
    // What was shown before, which a change of language has replaced.
    void forget() { shown_.clear(); }

private:
    static BOOL CALLBACK childOf(HWND child, LPARAM walk) {
        reinterpret_cast<Walk*>(walk)->control(child);
        return TRUE;
    }

    void control(HWND control) {
        const std::string where = "control " + std::to_string(GetDlgCtrlID(control));
        add(where, WindowTextOf(control));
        wchar_t hint[256]{};
        if (IsClass(control, WC_EDITW) &&
            SendMessageW(control, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 256)) {
            add(where + " hint", hint);
        }
        if (IsClass(control, WC_COMBOBOXW)) {
            if (SendMessageW(control, CB_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 256) > 0) {
                add(where + " hint", hint);
            }
            for (LRESULT i = 0; i < SendMessageW(control, CB_GETCOUNT, 0, 0); ++i) {
                add(where + " entry", EntryOf(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
            }
        }
        if (IsClass(control, WC_LISTBOXW)) {
            for (LRESULT i = 0; i < SendMessageW(control, LB_GETCOUNT, 0, 0); ++i) {
                add(where + " entry", EntryOf(control, LB_GETTEXTLEN, LB_GETTEXT, i));
            }
        }
        if (IsClass(control, WC_LISTVIEWW)) {
            table(control, where);
        }
    }

    // A table's column titles and cells.
    void table(HWND table, const std::string& where) {
        const auto header = reinterpret_cast<HWND>(SendMessageW(table, LVM_GETHEADER, 0, 0));
        const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        const auto rows = static_cast<int>(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0));
        for (int column = 0; column < columns; ++column) {
            LVCOLUMNW title{};
            title.mask = LVCF_TEXT;
            add(where + " column", TableText(table, LVM_GETCOLUMNW, column, title));
            for (int row = 0; row < rows; ++row) {
                LVITEMW cell{};
                cell.iSubItem = column;
                add(where + " cell", TableText(table, LVM_GETITEMTEXTW, row, cell));
            }
        }
    }

    void add(const std::string& where, std::wstring text) {
        if (!text.empty()) {
            shown_.push_back({name_ + ", " + where, std::move(text)});
        }
    }

    std::string name_;
    std::vector<Shown> shown_;
};

class EveryWindowLanguage;

struct Window {
    const char* name;
    // Opens the window or windows as the operator does, and walks them.
    void (*open)(EveryWindowLanguage& fixture);
    // The main window opens in the other language and is switched to this one from its menu.
    bool switched = false;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.name;
}

class EveryWindowLanguage : public testing::TestWithParam<std::tuple<Window, Language>> {
public:
    void SetUp() override {
        const auto& [row, language] = GetParam();
        const Language other =
            language == Language::english ? Language::japanese : Language::english;
        // No port to open (COM250 is nobody's), a station to turn to a place from, and three
        // calibration rows for the plot's table.
        std::ofstream(profileFile_)
            << "[Settings]\ncom_p=249\n[Station]\nlocator=PM95vq\n"
               "[EQU]\na0=-11.25\na1=0.375\n[CompenEquation]\nN=0\n"
               "[AZ]\nmin=30\nmax=990\n0=30\n1=350\n2=670\n"
               "[DIR]\n0=0\n1=120\n2=240\n[UI]\nlanguage="
            << text::CodeOfLanguage(row.switched ? other : language) << "\n";
        profile_ = std::make_unique<profile::Profile>(
            profile::ResolveProfilePath(profile::CurrentExecutablePath()));
        // As the program takes it at start-up.
        language_.emplace(presenter::StartingLanguage(std::nullopt, *profile_));
        messages_.setRecorder([this](Win32MessageSink::Kind, std::string_view text,
                                     std::string_view detail) { walk_.message(text, detail); });
        window_ =
            std::make_unique<MainWindow>(*profile_, messages_,
                                         [this](HWND window, presenter::StationMaps& maps,
                                                presenter::MainWindowPresenter& presenter) {
                                             presenter_ = &presenter;
                                             return std::make_unique<Win32MainWindowDialogs>(
                                                 window, *profile_, messages_, maps, presenter);
                                         });
        window_->start();
        test::RunPendingMessages();
    }
    void TearDown() override { window_.reset(); }

    const char* name() const { return std::get<0>(GetParam()).name; }
    Language language() const { return std::get<1>(GetParam()); }
    HWND main() const { return window_->handle(); }
    presenter::MainWindowPresenter& presenter() { return *presenter_; }
    Walk& walk() { return walk_; }

    // Walks the dialog that open() opens, does more in it, and cancels it.
    void walkDialog(const std::function<void()>& open,
                    const std::function<void(HWND dialog)>& more = {}) {
        bool opened = false;
        test::WhenDialogOpens([&](HWND dialog) {
            opened = true;
            walk_.window(dialog, name());
            if (more) {
                more(dialog);
            }
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        open();
        EXPECT_TRUE(opened) << "no " << name() << " dialog";
    }

    // The calibration plot, which stays open beside the windows that opened it.
    void walkPlot(std::string_view name, std::initializer_list<HWND> others) {
        struct Search {
            std::initializer_list<HWND> others;
            HWND found = nullptr;
        } search{others};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM parameter) {
                auto& search = *reinterpret_cast<Search*>(parameter);
                if (IsWindowVisible(window) && IsClass(window, L"#32770") &&
                    std::ranges::find(search.others, window) == search.others.end()) {
                    search.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        ASSERT_NE(search.found, nullptr) << "no " << name;
        walk_.window(search.found, name);
    }

    // The context menu, opened from the keyboard (as Shift+F10 opens it), read while it shows
    // and then closed.
    void walkMenu() {
        static Walk* reading = nullptr;
        reading = &walk_;
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) {
            HWND shown = nullptr;
            EnumThreadWindows(
                GetCurrentThreadId(),
                [](HWND window, LPARAM found) {
                    if (IsWindowVisible(window) && IsClass(window, L"#32768")) {
                        *reinterpret_cast<HWND*>(found) = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&shown));
            if (shown == nullptr) {
                return;
            }
            KillTimer(nullptr, timer);
            reading->menu(reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0)), "");
            EndMenu();
        });
        const std::size_t before = walk_.shown().size();
        SendMessageW(main(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main()), MAKELPARAM(-1, -1));
        EXPECT_GT(walk_.shown().size(), before) << "the context menu was not read";
    }

private:
    quelvo::test::TempFolder folder_;
    std::filesystem::path profileFile_ = folder_.path() / "quelvo.ini";
    quelvo::test::ScopedEnvironment profilePath_{"QUELVO_PROFILE",
                                                 base::Utf8FromWide(profileFile_.wstring())};
    std::unique_ptr<profile::Profile> profile_;
    std::optional<quelvo::test::LanguageInUse> language_;
    Walk walk_;
    Win32MessageSink messages_;
    presenter::MainWindowPresenter* presenter_ = nullptr;
    std::unique_ptr<MainWindow> window_;
};

void OpenMain(EveryWindowLanguage& fixture) {
    fixture.walk().window(fixture.main(), "main window");
    fixture.walkMenu();
}

// The window, and the plot kept beside it, after the language changed under them.
void SwitchLanguage(EveryWindowLanguage& fixture) {
    fixture.presenter().onMenu(MenuId::calibrationPlot);
    fixture.presenter().onMenu(MenuId::language, static_cast<int>(fixture.language()));
    test::RunPendingMessages();
    fixture.walk().forget();
    OpenMain(fixture);
    fixture.walkPlot("calibration plot", {fixture.main()});
}

// The dialog, and the calibration plot its graph button opens, which follows the dialog's fit.
void OpenSettings(EveryWindowLanguage& fixture) {
    fixture.walkDialog(
        [&] { fixture.presenter().onButton(dialog::mainId::settings); },
        [&](HWND settings) {
            test::Click(settings, dialog::settingsId::calibrationPlot);
            fixture.walkPlot("calibration plot of the settings", {fixture.main(), settings});
        });
}

void OpenCalibrationPlot(EveryWindowLanguage& fixture) {
    fixture.presenter().onMenu(MenuId::calibrationPlot);
    test::RunPendingMessages();
    fixture.walkPlot("calibration plot", {fixture.main()});
}

template <MenuId entry> void OpenFromMenu(EveryWindowLanguage& fixture) {
    fixture.walkDialog([&] { fixture.presenter().onMenu(entry); });
}

TEST_P(EveryWindowLanguage, ShowsEveryTextInItsLanguage) {
    std::get<0>(GetParam()).open(*this);
    static const std::set<std::string> englishOnly = quelvo::test::EnglishOnlyTexts();
    for (const Shown& shown : walk().shown()) {
        const std::string text = base::Utf8FromWide(shown.text);
        const std::string said = shown.where + ": " + text;
        if (language() == Language::english) {
            EXPECT_TRUE(!quelvo::test::HasJapanese(std::wstring_view{shown.text}) ||
                        quelvo::test::ReadsAlikeInEveryLanguage(text))
                << said;
        } else {
            EXPECT_FALSE(englishOnly.contains(quelvo::test::WithoutAccessKeys(text))) << said;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindowLanguage,
    testing::Combine(testing::Values(Window{"main", OpenMain},
                                     Window{"switched", SwitchLanguage, true},
                                     Window{"settings", OpenSettings},
                                     Window{"plot", OpenCalibrationPlot},
                                     Window{"station", OpenFromMenu<MenuId::station>},
                                     Window{"presets", OpenFromMenu<MenuId::presets>},
                                     Window{"network", OpenFromMenu<MenuId::networkSettings>},
                                     Window{"web", OpenFromMenu<MenuId::webSettings>},
                                     Window{"rotator", OpenFromMenu<MenuId::rotatorSettings>},
                                     Window{"precise", OpenFromMenu<MenuId::preciseGoTo>},
                                     Window{"turnToPlace", OpenFromMenu<MenuId::turnToPlace>},
                                     Window{"about", OpenFromMenu<MenuId::about>}),
                     testing::ValuesIn(text::languages)),
    [](const auto& info) {
        return std::string{std::get<0>(info.param).name} + "_" +
               std::string{text::CodeOfLanguage(std::get<1>(info.param))};
    });

} // namespace
} // namespace quelvo::win32
