// Renders the settings dialog, filled as an operator would see it after a fit, to a PNG:
// SettingsScreenshot [output.png]. Run as a test it checks that a Japanese font is there and
// that the picture is written; the documentation's picture is made with it.

#include "control/MainState.h"
#include "profile/ProfileKeys.h"
#include "tests/qt/settings/SettingsTestSupport.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!quelvo::testing::UseJapaneseFont()) {
        return 1;
    }

    using namespace quelvo;
    using presenter::SettingsValues;
    testing::TempProfile temp(
        "[Ports]\nCOM3=/dev/ttyUSB0\n[STR]\nMAP1=関東\nMAP2=日本\nMAP3=世界\n");
    control::MainState state;
    state.currentAd = 512;
    testing::RecordingSettingsMessages messages;
    SettingsValues values;
    values.needleColor = {profile::keys::defaultNeedleColor, 0x0000F0, 0x00A000};
    values.needleWidth = 3;
    values.readPeriod = 2;
    values.instantTime = 3;
    values.objectAdThreshold = 10;
    values.timeoutSeconds = 3;
    values.comPortIndex = 2;
    values.minAdText = "20";
    values.maxAdText = "1000";
    values.adTexts = {"200", "400", "600", "", ""};
    values.bearingTexts = {"20", "10", "350", "", ""};
    values.rotateSlant = 1;
    values.equationIndex = 0;

    qt::SettingsDialog dialog(values, temp.profile(), state, messages);
    dialog.show();
    dialog.OnInterpolate();
    // The live AD field fills at the dialog's first tick; the picture is taken either way.
    auto* liveAd = dialog.findChild<QLineEdit*>(QString::number(dialog::settingsId::liveAd));
    constexpr std::chrono::milliseconds liveAdDeadline = std::chrono::seconds(10);
    [[maybe_unused]] const bool filled = QTest::qWaitFor([&] { return !liveAd->text().isEmpty(); },
                                                         static_cast<int>(liveAdDeadline.count()));

    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("settings-dialog.png");
    if (!dialog.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
