#include "qt/app/QuelvoApp.h"

#include "presenter/main/DemoUnit.h"
#include "presenter/main/HelpFile.h"
#include "presenter/main/ProgramLanguage.h"
#include "profile/Profile.h"
#include "profile/ProfilePath.h"
#include "qt/app/FatalSignals.h"
#include "qt/app/TerminationSignals.h"
#include "qt/common/ProgramIcon.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/common/UiLog.h"
#include "qt/main/MainWindow.h"
#include "text/CurrentLanguage.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace quelvo::qt {

int QuelvoApp::InitInstance(const LaunchOptions& options) {
    InstallFatalSignalStop();
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(qt::iconResource)));

    const auto executable = profile::CurrentExecutablePath();
    profile::Profile profile(profile::ResolveProfilePath(executable));
    const text::Language language = presenter::StartingLanguage(options.language, profile);
    text::UseLanguage(language);
    qCInfo(uiLog)
        << "profile" << profile.path().c_str() << "help"
        << presenter::HelpFilePath(presenter::HelpFolder(executable, language), language).c_str();
    qt::QtMessageSink messages;

    const presenter::DemoPort demo = presenter::StartDemoPort(options, profile);
    if (!demo.error.empty()) {
        QTextStream(stderr) << ToQString(demo.error);
        return 1;
    }

    qt::MainWindow window(profile, messages);
    if (demo.unit) {
        window.setDeviceOverride(demo.portName, demo.device);
    }
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &window,
                     [&window] { CloseProgramWindow(window); });

    window.start();
    // Closed already, by a signal while start-up waited for the operator.
    if (window.isVisible()) {
        if (options.track) {
            window.trackBody(*options.track);
        }
        QApplication::exec();
    }
    return 0;
}

} // namespace quelvo::qt
