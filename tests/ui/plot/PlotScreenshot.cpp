// Renders the calibration plot window to PNGs: PlotScreenshot STORED.png EMPTY-RANGE.png.
// The first shows a cubic calibration that turns back, with its residuals and warnings; the
// second the same rows with no usable range stored. Run as a test it checks that the
// pictures are written.

#include "control/MainState.h"
#include "tests/ui/settings/SettingsTestSupport.h"
#include "ui/plot/CalibrationPlotWindow.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <string>

namespace {

std::string Profile(const char* range) {
    return std::string("[AZ]\n") + range +
           "0=100\n1=300\n2=500\n3=700\n4=900\n"
           "[DIR]\n0=68.888889\n1=180\n2=184.444444\n3=188.888889\n4=300\n"
           "[CompenEquation]\nN=2\n[EQU]\na0=3.388889e+01\na1=3.055556e-01\n"
           "xx2[0]=2.888889e+01\nxx2[1]=3.333333e-01\nxx2[2]=-2.777778e-05\n"
           "xx3[0]=-3.333333e+01\nxx3[1]=1.166667e+00\nxx3[2]=-2.000000e-03\n"
           "xx3[3]=1.388889e-06\n";
}

bool Shoot(const std::string& profile, const QString& output) {
    using namespace quelvo;
    testing::TempProfile temp(profile);
    MainState state;
    state.currentAd = 512;
    ui::CalibrationPlotWindow plot(temp.profile(), state);
    plot.showStored();
    plot.show();
    if (!plot.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!quelvo::testing::UseJapaneseFont()) {
        return 1;
    }
    const QString stored =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("calibration-plot.png");
    const QString emptyRange = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                        : QStringLiteral("calibration-plot-no-range.png");
    return Shoot(Profile("min=50\nmax=950\n"), stored) && Shoot(Profile(""), emptyRange) ? 0 : 1;
}
