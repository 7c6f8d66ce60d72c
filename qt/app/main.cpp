// Quelvo: points an amateur-radio antenna through a rotator's interface unit.

#include "base/Log.h"
#include "base/NumberLocale.h"
#include "presenter/main/WebPasswordCommand.h"
#include "qt/app/CommandLine.h"
#include "qt/app/MakeMapCommand.h"
#include "qt/app/QuelvoApp.h"
#include "qt/common/QtLogSink.h"

#include <QApplication>
#include <cstdio>
#include <variant>

int main(int argc, char** argv) {
    // Every module's log lines go to Qt's categories, from the first line on.
    quelvo::qt::QtLogSink logSink;
    const quelvo::base::log::ScopedSink routeLogLines(logSink);
    // Writing a map to a file needs neither the window nor a display.
    if (quelvo::qt::IsMakeMapCommand(argc, argv)) {
        return quelvo::qt::RunMakeMap(argc, argv);
    }
    // The command line is read before the window's application connects to a display.
    std::variant<quelvo::qt::LaunchOptions, quelvo::qt::ExitNow> command;
    {
        const QCoreApplication commandLine(argc, argv);
        command = quelvo::qt::ReadCommandLine(QCoreApplication::arguments());
    }
    if (const auto* exit = std::get_if<quelvo::qt::ExitNow>(&command)) {
        return exit->code;
    }
    // Setting the web remote's password needs no display either.
    if (std::get<quelvo::qt::LaunchOptions>(command).webPassword) {
        const quelvo::presenter::LaunchAnswer answer = quelvo::presenter::RunWebPasswordCommand();
        std::fputs(answer.out.c_str(), stdout);
        std::fputs(answer.err.c_str(), stderr);
        return answer.code;
    }
    QApplication application(argc, argv);
    // Qt has set the process's locale from the environment; numbers that libraries print (Hamlib's
    // network client among them) keep their decimal point.
    quelvo::base::KeepNumbersInCLocale();
    return quelvo::qt::QuelvoApp().InitInstance(std::get<quelvo::qt::LaunchOptions>(command));
}
