// Renders the calibration plot window to PNGs: PlotScreenshot STORED.png EMPTY-RANGE.png.
// The first shows a cubic calibration fitted to five rows, with its residuals and warnings;
// the second the same calibration with no usable range stored. Run as a test it checks that the
// pictures are written.

#include "control/MainState.h"
#include "model/CalibrationFit.h"
#include "model/EquationProfile.h"
#include "presenter/settings/CalibrationPlotModel.h"
#include "qt/plot/CalibrationPlotWindow.h"
#include "tests/qt/settings/SettingsTestSupport.h"

#include <QApplication>
#include <QPixmap>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

std::string Profile(const char* range) {
    return std::string("[AZ]\n") + range +
           "0=100\n1=300\n2=500\n3=700\n4=900\n"
           "[DIR]\n0=60\n1=180\n2=184.444444\n3=200\n4=300\n[CompenEquation]\nN=2\n";
}

bool Shoot(const std::string& profile, const QString& output) {
    using namespace quelvo;
    testing::TempProfile temp(profile);
    // The coefficients as a press of 補間計算 stores them for these rows.
    const model::CalibrationSnapshot rows = presenter::StoredCalibration(temp.profile());
    model::PointList points;
    for (const model::CalibrationRow& row : rows.rows) {
        points.points[std::size_t(points.count++)] = {row.ad, row.bearing};
    }
    model::WriteEquationProfile(*model::FitCalibrationPoints(points, 0).sets, temp.profile());
    control::MainState state;
    state.currentAd = 512;
    qt::CalibrationPlotWindow plot(temp.profile(), state);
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
