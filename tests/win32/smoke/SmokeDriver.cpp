// Drives the running quelvo.exe as an operator would, for the smoke tests' scripts. Its main
// window is the visible top-level window whose title begins "Quelvo" and holds TEXT (the port,
// which tells apart two programs running at once):
//   win_smoke_driver wait TEXT SECONDS     until there is such a window
//   win_smoke_driver click-map TEXT DX DY  clicks DX, DY pixels from the station map's centre
//   win_smoke_driver press TEXT ID         presses button ID of the window, or of the dialog
//                                          it has open
//   win_smoke_driver close TEXT            asks the window to close (WM_CLOSE)
// Prints what it did on standard output; exits 1 when there is no such window.
#include "presenter/map/MapGeometry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

constexpr std::wstring_view titlePrefix = L"Quelvo";

std::wstring Title(HWND window) {
    std::wstring title(GetWindowTextLengthW(window) + 1, L'\0');
    title.resize(GetWindowTextW(window, title.data(), static_cast<int>(title.size())));
    return title;
}

struct Search {
    std::wstring_view text;
    HWND found = nullptr;
};

BOOL CALLBACK FindMain(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    const std::wstring title = Title(window);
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
        std::this_thread::sleep_for(100ms);
    }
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

// The station map is drawn square, as large as the map box allows.
int ClickMap(std::wstring_view text, int dx, int dy) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    const quelvo::presenter::MapBox box = quelvo::presenter::MapBoxOf(ClientSize(window));
    const int side = std::min(box.width, box.height);
    const quelvo::presenter::PixelPoint centre = quelvo::presenter::MapCentre({side, side});
    const quelvo::presenter::PixelPoint click{centre.x + dx, centre.y + dy};
    POINT screen{click.x, click.y};
    ClientToScreen(window, &screen);
    SetForegroundWindow(window);
    Mouse(MOUSEEVENTF_MOVE, screen);
    Mouse(MOUSEEVENTF_LEFTDOWN, screen);
    Mouse(MOUSEEVENTF_LEFTUP, screen);
    std::printf("bearing %.1f\n",
                quelvo::presenter::ClickBearing(click, {side, side}).value_or(-1));
    return 0;
}

int Press(std::wstring_view text, int id) {
    const HWND window = MainWindow(text);
    if (window == nullptr) {
        std::printf("no main window\n");
        return 1;
    }
    // Posted: a button that opens a modal dialog returns only when the dialog is closed.
    const HWND button = GetDlgItem(GetLastActivePopup(window), id);
    if (button == nullptr) {
        std::printf("no button %d\n", id);
        return 1;
    }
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
    if (command == L"click-map" && argc == 5) {
        return ClickMap(argv[2], std::wcstol(argv[3], nullptr, 10),
                        std::wcstol(argv[4], nullptr, 10));
    }
    if (command == L"press" && argc == 4) {
        return Press(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    }
    if (command == L"close" && argc == 3) {
        return Close(argv[2]);
    }
    std::fprintf(
        stderr,
        "usage: win_smoke_driver wait TEXT SECONDS | click-map TEXT DX DY | press TEXT ID | "
        "close TEXT\n");
    return 2;
}
