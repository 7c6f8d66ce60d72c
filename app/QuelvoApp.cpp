#include "app/QuelvoApp.h"

#include "app/TerminationSignals.h"
#include "link/PortTable.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "sim/SimulatedUnit.h"
#include "ui/MainWindow.h"
#include "ui/ProgramInfo.h"
#include "ui/QtMessageSink.h"
#include "ui/common/ToQString.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>
#include <memory>

namespace quelvo {

int QuelvoApp::InitInstance(QApplication& application) {
    QApplication::setApplicationName(ToQString(ui::programName));
    QApplication::setApplicationVersion(ToQString(ui::programVersion));
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(ui::iconResource)));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Points an antenna through a rotator."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Run against a simulated interface unit on a pseudo-terminal, opened as "
                       "the configured COM port for this run."));
    parser.addOption(simulate);
    const QCommandLineOption bentCurve(
        QStringLiteral("simulate-bent"),
        QStringLiteral("With --simulate: the unit's position voltage bends like a worn "
                       "potentiometer, so that only a cubic calibration follows it closely."));
    parser.addOption(bentCurve);
    parser.process(application);

    Profile profile(ResolveProfilePath(CurrentExecutablePath()));
    ui::QtMessageSink messages;

    std::unique_ptr<sim::SimulatedUnit> unit;
    if (parser.isSet(simulate)) {
        sim::UnitConfig config;
        // A straight voltage by default, so that a calibration of a few rows follows it.
        config.motor.curve = parser.isSet(bentCurve) ? sim::AdCurve::bent : sim::AdCurve::linear;
        unit = std::make_unique<sim::SimulatedUnit>(config);
        if (!unit->start()) {
            QTextStream(stderr) << "quelvo: no simulated unit: " << ToQString(unit->errorText())
                                << '\n';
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
