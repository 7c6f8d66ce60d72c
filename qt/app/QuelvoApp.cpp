#include "app/QuelvoApp.h"

#include "app/FatalSignals.h"
#include "app/TerminationSignals.h"
#include "link/PortTable.h"
#include "presenter/HelpFile.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "sim/SimulatedUnit.h"
#include "ui/MainWindow.h"
#include "ui/ProgramIcon.h"
#include "ui/QtMessageSink.h"
#include "ui/UiLog.h"
#include "ui/common/ToQString.h"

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
