#include "qt/app/QuelvoApp.h"

#include "link/PortTable.h"
#include "presenter/main/HelpFile.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "qt/app/FatalSignals.h"
#include "qt/app/TerminationSignals.h"
#include "qt/common/ProgramIcon.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/common/UiLog.h"
#include "qt/main/MainWindow.h"
#include "sim/SimulatedUnit.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <memory>

namespace quelvo {

int QuelvoApp::InitInstance(const LaunchOptions& options) {
    InstallFatalSignalStop();
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(ui::iconResource)));

    const auto executable = CurrentExecutablePath();
    Profile profile(ResolveProfilePath(executable));
    qCInfo(uiLog) << "profile" << profile.path().c_str() << "help"
                  << presenter::HelpFilePath(presenter::HelpFolder(executable)).c_str();
    ui::QtMessageSink messages;

    std::unique_ptr<sim::SimulatedUnit> unit;
    if (options.simulate) {
        std::string whyNot;
        unit = sim::StartDemoUnit(options.simulateBent, whyNot);
        if (!unit) {
            QTextStream(stderr) << "quelvo: no simulated unit: " << ToQString(whyNot) << '\n';
            return 1;
        }
    }

    ui::MainWindow window(profile, messages);
    if (unit) {
        // The port that start-up opens.
        window.setDeviceOverride(PortName(profile.readInt(keys::comPort) + 1), unit->devicePath());
    }
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &window,
                     [&window] { CloseProgramWindow(window); });

    window.start();
    // Closed already, by a signal while start-up waited for the operator.
    if (window.isVisible()) {
        QApplication::exec();
    }
    return 0;
}

} // namespace quelvo
