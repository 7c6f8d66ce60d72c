#pragma once
// What the calibration plot shows, computed apart from any drawing: the three fitted curves
// as points with the selected one marked, the usable range's ends, the rows where they lie
// against the selected curve with the worst one marked, each row's residual as the list
// shows it, the warnings and where the calibration came from; and the live AD marker. The
// window only draws it.

#include "model/CalibrationCheck.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::presenter {

// The chart's axes in both shells: AD over the converter's whole range, with a tick every
// 100 counts, and the bearing with a tick every 90 degrees.
inline constexpr int plotLastAd = 1023;
inline constexpr double plotAdTickInterval = 100;
inline constexpr double plotBearingTickInterval = 90;

struct PlotPoint {
    double ad = 0;
    double bearing = 0;

    bool operator==(const PlotPoint&) const = default;
};

struct PlotCurve {
    std::string name; // for the legend
    bool selected = false;
    std::vector<PlotPoint> points; // one a whole AD count
};

// One line of the residual list: its cells as shown, and whether it is the worst row.
struct ResidualRow {
    std::array<std::string, 4> cells; // row, AD, bearing, residual
    bool worst = false;
};

enum class PlotSource { stored, fitted };

struct CalibrationPlotModel {
    model::CalibrationSnapshot snapshot;
    std::array<PlotCurve, 3> curves; // by degree selector
    // The bearing axis, in whole steps round the curves and the rows.
    double lowestBearing = 0;
    double highestBearing = 0;
    std::optional<model::AdInterval> rangeEnds; // none without a usable range
    std::vector<PlotPoint> rows;
    std::optional<PlotPoint> worstRow;
    std::vector<ResidualRow> residuals;
    std::string warningText;
    bool warned = false; // the warnings are shown in the warning colour
    std::string sourceText;
};

// The curves run over the usable range; without one (missing, reversed or a single count)
// over the converter's whole range, so that the calibration can still be seen.
CalibrationPlotModel MakeCalibrationPlot(const model::CalibrationSnapshot& snapshot,
                                         PlotSource source);

// The calibration in the profile: the EQU keys, the stored rows, range and degree.
model::CalibrationSnapshot StoredCalibration(const profile::SettingsReader& settings);

// Where the live AD value sits on the selected curve; nothing without a selected curve.
std::optional<PlotPoint> LiveAdMarker(const model::CalibrationSnapshot& snapshot, int ad);

} // namespace quelvo::presenter
