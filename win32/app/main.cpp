// Quelvo on Windows: points an amateur-radio antenna through a rotator's interface unit.

#include "base/Log.h"
#include "base/WideText.h"
#include "presenter/main/DemoUnit.h"
#include "presenter/main/LaunchCommand.h"
#include "presenter/main/ProgramLanguage.h"
#include "presenter/main/WebPasswordCommand.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "text/CurrentLanguage.h"
#include "win32/app/FatalStop.h"
#include "win32/common/Win32LogSink.h"
#include "win32/common/Win32MessageSink.h"
#include "win32/main/MainWindow.h"
#include "win32/main/Win32MainWindowDialogs.h"
#include "win32/map/GdiplusSession.h"

#include <commctrl.h>
#include <cstdio>
#include <memory>
#include <shellapi.h>
#include <string>
#include <variant>
#include <vector>
#include <windows.h>

namespace {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(quelvo::base::Utf8FromWide(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

// A program without a console of its own answers in the console it was started from.
int Answer(const quelvo::presenter::LaunchAnswer& answer) {
    AttachConsole(ATTACH_PARENT_PROCESS);
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    return answer.code;
}

int Run(const quelvo::presenter::LaunchOptions& options) {
    using namespace quelvo;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    const win32::GdiplusSession gdiplus;

    profile::Profile profile(profile::ResolveProfilePath(profile::CurrentExecutablePath()));
    text::UseLanguage(presenter::StartingLanguage(options.language, profile));
    win32::Win32MessageSink messages;

    const presenter::DemoPort demo = presenter::StartDemoPort(options, profile);
    if (!demo.error.empty()) {
        return Answer({1, {}, demo.error});
    }

    win32::Win32MainWindowDialogs* madeDialogs = nullptr;
    const auto dialogs = [&](HWND owner, presenter::StationMaps& stationMaps,
                             presenter::MainWindowPresenter& presenter) {
        auto made = std::make_unique<win32::Win32MainWindowDialogs>(owner, profile, messages,
                                                                    stationMaps, presenter);
        madeDialogs = made.get();
        return made;
    };
    win32::MainWindow window(profile, messages, dialogs, [] { PostQuitMessage(0); });
    if (demo.unit) {
        window.setDeviceOverride(demo.portName, demo.device);
    }
    window.start();
    // Closed already, while start-up waited for the operator.
    if (!IsWindowVisible(window.handle())) {
        return 0;
    }
    if (options.track) {
        window.trackBody(*options.track);
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!window.preTranslate(message) && !madeDialogs->preTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace quelvo;
    win32::InstallFatalStop();
    // Every module's log lines go to the debugger and where QUELVO_LOG says, from the first on.
    win32::Win32LogSink logSink(win32::Win32LogSink::OptionsFromEnvironment());
    const base::log::ScopedSink routeLogLines(logSink);
    const auto command = presenter::ReadLaunchCommand("quelvo", Arguments());
    if (const auto* answer = std::get_if<presenter::LaunchAnswer>(&command)) {
        return Answer(*answer);
    }
    if (std::get<presenter::LaunchOptions>(command).webPassword) {
        return Answer(presenter::RunWebPasswordCommand());
    }
    return Run(std::get<presenter::LaunchOptions>(command));
}
