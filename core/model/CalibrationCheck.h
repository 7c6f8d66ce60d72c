#pragma once
// A calibration judged over its usable AD range: how far each row lies from the selected
// curve, where that curve turns back, and which bearings no AD value of the range reaches
// (a click there can only stop the rotator). The calibration plot shows all of it; a press
// of 補間計算 warns of the last two.

#include "model/CalibrationRows.h"
#include "model/CompensationEquation.h"

#include <string>
#include <vector>

namespace quelvo::model {

// A complete calibration row: its number on the dialog (1..5), its AD value and bearing.
struct CalibrationRow {
    int row = 0;
    double ad = 0;
    double bearing = 0;

    bool operator==(const CalibrationRow&) const = default;
};

// Whole AD counts, first < last.
struct AdInterval {
    int first = 0;
    int last = 0;

    bool operator==(const AdInterval&) const = default;
};

// The whole counts of a usable AD range within 0..1023, the AD values the unit reports;
// first > last when there are none.
AdInterval UsableAdCounts(double minAd, double maxAd);

// One calibration as the plot shows it.
struct CalibrationSnapshot {
    CoefficientSets sets;
    int degree = -1; // the selected curve (degree selector); none outside 0..2
    double minAd = 0;
    double maxAd = 0;
    std::vector<CalibrationRow> rows;
};

// The range as the go-to reads it (atof of the texts); the rows that a fit takes from the
// texts, none when a row is refused.
CalibrationSnapshot MakeCalibrationSnapshot(const CalibrationTexts& texts, int degree,
                                            const CoefficientSets& sets);

// Whole degrees, clockwise from first to last; first > last crosses north.
struct BearingInterval {
    int first = 0;
    int last = 0;

    bool operator==(const BearingInterval&) const = default;
};

struct RowResidual {
    int row = 0;
    double degrees = 0; // the row's bearing minus the curve's, taken the short way round
};

// A row farther than this from the selected curve is named.
inline constexpr double wildRowDegrees = 5;

struct CalibrationCheck {
    // Where the curve runs against its course from the range's first count to its last.
    std::vector<AdInterval> turnBacks;
    std::vector<BearingInterval> unreachable;
    std::vector<RowResidual> residuals; // in row order
    int worstRow = 0;                   // the row with the largest residual; 0 without rows
    std::vector<RowResidual> wildRows;
};

// Nothing is judged without a selected curve. The curve is judged at the range's whole
// counts.
CalibrationCheck CheckCalibration(const CalibrationSnapshot& snapshot);

// The warnings under the plot, one a line: turn-backs, unreachable bearings, wild rows.
std::vector<std::string> CalibrationWarningLines(const CalibrationCheck& check);

// What a press of 補間計算 shows: the turn-backs and unreachable bearings, one a line;
// empty when there are none.
std::string FitWarningMessage(const CalibrationCheck& check);

} // namespace quelvo::model
