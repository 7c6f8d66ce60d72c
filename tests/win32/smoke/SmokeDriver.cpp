// Drives the running quelvo.exe as an operator would, for the smoke tests' scripts. Its main
// window is the visible top-level window whose title begins "Quelvo" and holds TEXT (the port,
// which tells apart two programs running at once):
//   win_smoke_driver wait TEXT SECONDS     until there is such a window
//   win_smoke_driver title TEXT            prints its title
//   win_smoke_driver click-map TEXT DX DY  clicks DX, DY pixels from the station map's centre
//   win_smoke_driver press TEXT ID         presses button ID of the window, or of the dialog
//                                          it has open
//   win_smoke_driver text TEXT ID          prints the text of control ID of the window, or of
//                                          the dialog it has open
//   win_smoke_driver menu TEXT KEYS        opens the context menu with a right-click on the
//                                          map's centre and types KEYS, entries' accelerators,
//                                          each once the (sub)menu it goes to shows
//   win_smoke_driver close TEXT            asks the window to close (WM_CLOSE)
// Prints what it did on standard output (UTF-8); exits 1 when there is no such window.
#include "base/WideText.h"
#include "presenter/map/MapGeometry.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <thread>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

constexpr std::wstring_view titlePrefix = L"Quelvo";
// The class of the system's popup menus.
constexpr wchar_t menuClass[] = L"#32768";
constexpr auto menuWait = 10s;
constexpr auto pollInterval = 100ms;

// A window's title, a control's text.
std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

struct Search {
    std::wstring_view text;
    HWND found = nullptr;
};

BOOL CALLBACK FindMain(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    const std::wstring title = TextOf(window);
    if (IsWindowVisible(window) && title.starts_with(titlePrefix) &&
        title.find(search.text) != std::wstring::npos) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND MainWindow(std::wstring_view text) {
    Search search{text};
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

quelvo::presenter::PixelSize ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

int Wait(std::wstring_view text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (const HWND window = MainWindow(text); window != nullptr) {
            const quelvo::presenter::PixelSize client = ClientSize(window);
            std::printf("client %d %d\n", client.width, client.height);
            return 0;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::printf("no main window with that title\n");
            return 1;
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

int PrintTitle(std::wstring_view text) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    std::printf("%s\n", quelvo::base::Utf8FromWide(TextOf(window)).c_str());
    return 0;
}

void Mouse(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions are in 65536ths of the primary screen.
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void Key(WORD virtualKey) {
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
}

// A point DX, DY pixels from the centre of the station map, which is drawn square.
quelvo::presenter::PixelPoint MapPoint(HWND window, int dx, int dy) {
    const int side = quelvo::presenter::SquareMapSide(ClientSize(window));
    const quelvo::presenter::PixelPoint centre = quelvo::presenter::MapCentre({side, side});
    return {centre.x + dx, centre.y + dy};
}

void ClickAt(HWND window, quelvo::presenter::PixelPoint point, DWORD down, DWORD up) {
    POINT screen{point.x, point.y};
    ClientToScreen(window, &screen);
    SetForegroundWindow(window);
    Mouse(MOUSEEVENTF_MOVE, screen);
    Mouse(down, screen);
    Mouse(up, screen);
}

int ClickMap(std::wstring_view text, int dx, int dy) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    const quelvo::presenter::PixelPoint click = MapPoint(window, dx, dy);
    ClickAt(window, click, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    const int side = quelvo::presenter::SquareMapSide(ClientSize(window));
    std::printf("bearing %.1f\n",
                quelvo::presenter::ClickBearing(click, {side, side}).value_or(-1));
    return 0;
}

BOOL CALLBACK CountMenu(HWND window, LPARAM count) {
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    if (std::wstring_view{className} == menuClass && IsWindowVisible(window)) {
        ++*reinterpret_cast<int*>(count);
    }
    return TRUE;
}

// The menus the window's thread shows: its context menu and the submenus open from it (other
// programs' menus may be on the screen too).
int MenusShown(HWND window) {
    int count = 0;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), CountMenu,
                      reinterpret_cast<LPARAM>(&count));
    return count;
}

int ChooseFromMenu(std::wstring_view text, std::wstring_view keys) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    ClickAt(window, MapPoint(window, 0, 0), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    for (std::size_t typed = 0; typed < keys.size(); ++typed) {
        const auto deadline = std::chrono::steady_clock::now() + menuWait;
        while (MenusShown(window) <= static_cast<int>(typed)) {
            if (std::chrono::steady_clock::now() > deadline) {
                std::printf(typed == 0 ? "no context menu\n" : "no submenu\n");
                return 1;
            }
            std::this_thread::sleep_for(pollInterval);
        }
        Key(LOBYTE(VkKeyScanW(keys[typed])));
    }
    std::printf("chose %s\n", quelvo::base::Utf8FromWide(keys).c_str());
    return 0;
}

// Control ID of the main window holding TEXT in its title, or of the dialog it has open; says
// which is missing when there is none.
HWND ControlOf(std::wstring_view text, int id) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return nullptr;
    }
    const HWND control = GetDlgItem(GetLastActivePopup(window), id);
    if (control == nullptr) {
        std::printf("no control %d\n", id);
    }
    return control;
}

int PrintText(std::wstring_view text, int id) {
    const HWND control = ControlOf(text, id);
    if (control == nullptr) {
        return 1;
    }
    std::printf("%s\n", quelvo::base::Utf8FromWide(TextOf(control)).c_str());
    return 0;
}

int Press(std::wstring_view text, int id) {
    const HWND button = ControlOf(text, id);
    if (button == nullptr) {
        return 1;
    }
    // Posted: a button that opens a modal dialog returns only when the dialog is closed.
    PostMessageW(button, BM_CLICK, 0, 0);
    std::printf("pressed %d\n", id);
    return 0;
}

int Close(std::wstring_view text) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    std::printf("closing\n");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring_view command = argc > 1 ? argv[1] : L"";
    if (command == L"wait" && argc == 4) {
        return Wait(argv[2], std::wcstod(argv[3], nullptr));
    }
    if (command == L"title" && argc == 3) {
        return PrintTitle(argv[2]);
    }
    if (command == L"click-map" && argc == 5) {
        return ClickMap(argv[2], std::wcstol(argv[3], nullptr, 10),
                        std::wcstol(argv[4], nullptr, 10));
    }
    if (command == L"press" && argc == 4) {
        return Press(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    }
    if (command == L"text" && argc == 4) {
        return PrintText(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    }
    if (command == L"menu" && argc == 4 && std::wcslen(argv[3]) > 0) {
        return ChooseFromMenu(argv[2], argv[3]);
    }
    if (command == L"close" && argc == 3) {
        return Close(argv[2]);
    }
    std::fprintf(stderr,
                 "usage: win_smoke_driver wait TEXT SECONDS | title TEXT | click-map TEXT DX DY | "
                 "press TEXT ID | text TEXT ID | menu TEXT KEYS | close TEXT\n");
    return 2;
}
