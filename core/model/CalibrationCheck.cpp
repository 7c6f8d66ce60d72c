/*
 * Judges a calibration by sampling its selected curve at each whole AD count of the usable range.
 * MakeCalibrationSnapshot gathers the dialog's texts and the given coefficients; CheckCalibration
 * then samples the curve once, hands the same samples to the turn-back and reachability scans, and
 * measures each row against the polynomial itself. Nothing is kept between calls.
 */
#include "model/CalibrationCheck.h"

#include "model/AngleConversion.h"
#include "model/Bearing.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quelvo::model {
namespace {

constexpr int lastAdCount = 1023;
using model::fullTurn;

// AD values are whole counts, so the curve is judged at each count of the range.
std::vector<double> CurveAtCounts(const CalibrationSnapshot& snapshot, AdInterval counts) {
    std::vector<double> values;
    // The empty range {1, 0} skips the loop and gives an empty curve, which both scans must
    // accept.
    for (int ad = counts.first; ad <= counts.last; ++ad) {
        values.push_back(RawBearing(ad, snapshot.degree, snapshot.sets));
    }
    return values;
}

std::vector<AdInterval> TurnBacks(const std::vector<double>& curve, int firstCount) {
    std::vector<AdInterval> turnBacks;
    if (curve.size() < 2) {
        return turnBacks;
    }
    // The course comes from the two ends alone; equal ends count as rising.
    const double course = curve.back() >= curve.front() ? 1 : -1;
    bool inTurnBack = false;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // Negative for a step against the course, whether that rises or falls; a flat step gives 0
        // and ends a run. Samples 10, 12, 11, 10, 13 from count 100 give one turn-back, 101 to
        // 103.
        const bool against = (curve[i] - curve[i - 1]) * course < 0;
        const int count = firstCount + int(i);
        if (against && inTurnBack) {
            turnBacks.back().last = count;
        } else if (against) {
            turnBacks.push_back({count - 1, count});
        }
        inTurnBack = against;
    }
    return turnBacks;
}

// A bearing is reached when it, or it one turn up or down, lies between the lowest and
// the highest value the curve takes: the targets the go-to solves for.
std::vector<BearingInterval> Unreachable(const std::vector<double>& curve) {
    const auto [lowest, highest] = std::minmax_element(curve.begin(), curve.end());
    std::vector<bool> reached(fullTurn, false);
    // An empty curve has no extremes to dereference; every bearing then stays unreached, as the
    // single run 0..359.
    if (lowest != curve.end()) {
        for (int bearing = 0; bearing < fullTurn; ++bearing) {
            // A curve from -20 to 300 reaches 350 through the target -10, and leaves 301..339
            // unreached.
            for (const int target : {bearing - fullTurn, bearing, bearing + fullTurn}) {
                if (*lowest <= target && target <= *highest) {
                    reached[std::size_t(bearing)] = true;
                }
            }
        }
    }
    std::vector<BearingInterval> runs;
    for (int bearing = 0; bearing < fullTurn; ++bearing) {
        if (reached[std::size_t(bearing)]) {
            continue;
        }
        if (bearing > 0 && !reached[std::size_t(bearing - 1)]) {
            runs.back().last = bearing;
        } else {
            runs.push_back({bearing, bearing});
        }
    }
    // A run that ends at 359 goes on at 0 when that is unreached too; it is named last,
    // from where it starts.
    if (runs.size() > 1 && runs.front().first == 0 && runs.back().last == fullTurn - 1) {
        // Runs 0..10 and 350..359 become one run 350..10, so first > last marks the crossing of
        // north.
        runs.back().last = runs.front().last;
        runs.erase(runs.begin());
    }
    return runs;
}

} // namespace

AdInterval UsableAdCounts(double minAd, double maxAd) {
    constexpr AdInterval none{1, 0};
    // Written as a negation so that a limit that is not a number also gives no counts.
    if (!(minAd <= maxAd)) {
        return none;
    }
    // Rounding inward keeps only counts inside the limits: 10.2..20.8 gives 11..20. Clamping
    // before the casts keeps infinite limits convertible to int.
    const double first = std::max(std::ceil(minAd), 0.0);
    const double last = std::min(std::floor(maxAd), double(lastAdCount));
    if (first > last) {
        return none;
    }
    return {int(first), int(last)};
}

CalibrationSnapshot MakeCalibrationSnapshot(const CalibrationTexts& texts, int degree,
                                            const CoefficientSets& sets) {
    CalibrationSnapshot snapshot;
    snapshot.sets = sets;
    snapshot.degree = degree;
    snapshot.minAd = TextToDouble(CutFieldText(texts.minText));
    snapshot.maxAd = TextToDouble(CutFieldText(texts.maxText));

    // The rows are read as a fit reads them, whatever the range's texts hold.
    const CalibrationReading reading = ReadCalibrationPoints(texts);
    if (!reading.points) {
        // The range and the coefficients are already set, so the curve can still be judged without
        // rows.
        return snapshot;
    }
    for (std::size_t point = 0; point < std::size_t(reading.points->count); ++point) {
        const CalibrationPoint& read = reading.points->points[point];
        snapshot.rows.push_back({reading.rowOfPoint[point], read.ad, read.bearing});
    }
    return snapshot;
}

CalibrationCheck CheckCalibration(const CalibrationSnapshot& snapshot) {
    CalibrationCheck check;
    if (snapshot.degree < linearDegree || snapshot.degree > cubicDegree) {
        return check;
    }
    const AdInterval counts = UsableAdCounts(snapshot.minAd, snapshot.maxAd);
    const std::vector<double> curve = CurveAtCounts(snapshot, counts);
    check.turnBacks = TurnBacks(curve, counts.first);
    check.unreachable = Unreachable(curve);

    // Below any absolute residual, so that a first row lying exactly on the curve is still named;
    // on a tie the earlier row stays.
    double worst = -1;
    for (const CalibrationRow& row : snapshot.rows) {
        // The raw curve may lie outside one turn; the remainder brings the difference into
        // -180..180. A row at 359 against a curve at 1 gives -2, not 358.
        const double residual = std::remainder(
            row.bearing - RawBearing(row.ad, snapshot.degree, snapshot.sets), double(fullTurn));
        check.residuals.push_back({row.row, residual});
        if (std::abs(residual) > worst) {
            worst = std::abs(residual);
            check.worstRow = row.row;
        }
        if (std::abs(residual) > wildRowDegrees) {
            check.wildRows.push_back(check.residuals.back());
        }
    }
    return check;
}

} // namespace quelvo::model
