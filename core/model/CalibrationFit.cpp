/*
 * Fits a line, a parabola and a cubic to calibration points by least squares. FitCalibrationPoints
 * works on its own copy: it sorts by AD value, refuses fewer than two distinct values, unwraps the
 * bearings across north and then fits all three degrees. The sort must precede the unwrap, which
 * compares neighbours. A degree that the points cannot determine takes the next lower fit, with 0
 * as its highest coefficient.
 */
#include "model/CalibrationFit.h"

#include "model/Bearing.h"
#include "text/Texts.h"

#include <cmath>
#include <utility>

namespace quelvo::model {
namespace {

using model::fullTurn;

CalibrationPoint& Point(PointList& list, int index) {
    return list.points[static_cast<std::size_t>(index)];
}
const CalibrationPoint& Point(const PointList& list, int index) {
    return list.points[static_cast<std::size_t>(index)];
}

// x^exponent by square-and-multiply from 1, so x^0 is exactly 1.
double Power(double base, int exponent) {
    double result = 1;
    while (exponent > 0) {
        if (exponent & 1) {
            result *= base;
        }
        base *= base;
        exponent >>= 1;
    }
    return result;
}

// Row r holds the sums of ad^(r + k) in the columns k < n and the sum of ad^r * bearing in column
// n, the right-hand side. The unknowns therefore come out as coefficients in ascending powers, the
// order in which the fits return them.
NormalEquations BuildNormalEquations(const PointList& list, int n) {
    NormalEquations system;
    system.n = n;
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            for (int p = 0; p < list.count; ++p) {
                system.at(r, k) += Power(Point(list, p).ad, r + k);
            }
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int p = 0; p < list.count; ++p) {
            system.at(r, n) += Power(Point(list, p).ad, r) * Point(list, p).bearing;
        }
    }
    return system;
}

void ShiftFrom(PointList& list, int first, double shift) {
    for (int i = first; i < list.count; ++i) {
        Point(list, i).bearing += shift;
    }
}

// The first place where the bearings turn against the direction of rotation, or 0.
template <typename Against> int FirstTurnAgainst(const PointList& list, Against against) {
    // The first point has no predecessor, which leaves 0 free to mean that no turn was found.
    for (int i = 1; i < list.count; ++i) {
        if (against(Point(list, i).bearing, Point(list, i - 1).bearing)) {
            return i;
        }
    }
    return 0;
}

} // namespace

void SortPointsByAd(PointList& list) {
    for (int i = 0; i < list.count; ++i) {
        for (int j = i + 1; j < list.count; ++j) {
            if (Point(list, j).ad < Point(list, i).ad) {
                // Whole points change places, so each bearing stays with its AD value.
                std::swap(Point(list, i), Point(list, j));
            }
        }
    }
}

// Expects points sorted by AD value. With three or more, all points from the first turn against
// the direction on move by one turn together: rising 300, 350, 20, 80 becomes 300, 350, 380, 440.
// A rotateSlant other than 0 or 1 changes nothing.
void UnwrapBearings(PointList& list, int rotateSlant) {
    constexpr int rising = 0;
    constexpr int falling = 1;
    if (list.count == 2) {
        CalibrationPoint& first = Point(list, 0);
        CalibrationPoint& second = Point(list, 1);
        if (rotateSlant == rising && second.bearing < first.bearing) {
            // Here the first point moves down rather than the second up: 350, 20 becomes -10, 20.
            first.bearing -= fullTurn;
        } else if (rotateSlant == falling && second.bearing > first.bearing) {
            second.bearing -= fullTurn;
        }
    } else if (rotateSlant == rising) {
        if (const int i =
                FirstTurnAgainst(list, [](double b, double before) { return b < before; })) {
            ShiftFrom(list, i, fullTurn);
        }
    } else if (rotateSlant == falling) {
        if (const int i =
                FirstTurnAgainst(list, [](double b, double before) { return b > before; })) {
            ShiftFrom(list, i, -fullTurn);
        }
    }
}

// Counts a value where it first appears, by exact comparison, so the list need not be sorted.
int DistinctAdCount(const PointList& list) {
    int distinct = 0;
    for (int i = 0; i < list.count; ++i) {
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j) {
            seen = Point(list, j).ad == Point(list, i).ad;
        }
        distinct += seen ? 0 : 1;
    }
    return distinct;
}

LinearCoefficients FitLinear(const PointList& list) {
    if (list.count == 0) {
        return {};
    }
    const double n = list.count;
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (int p = 0; p < list.count; ++p) {
        const CalibrationPoint& point = Point(list, p);
        sx += point.ad;
        sy += point.bearing;
        sxx += point.ad * point.ad;
        sxy += point.ad * point.bearing;
    }
    const double d = n * sxx - sx * sx;
    // With a single AD value d is 0 in exact arithmetic, but rounding can leave a remainder, hence
    // the count as well. The result is then the mean bearing as a constant.
    if (DistinctAdCount(list) < 2 || d == 0) {
        return {sy / n, 0};
    }
    // For (100, 10) and (200, 30), d is 10000, which gives a0 = -10 and a1 = 0.2.
    return {(sxx * sy - sx * sxy) / d, (n * sxy - sx * sy) / d};
}

QuadraticCoefficients FitQuadratic(const PointList& list) {
    if (DistinctAdCount(list) >= 3) {
        if (const auto x = SolveNormalEquations(BuildNormalEquations(list, 3))) {
            return {(*x)[0], (*x)[1], (*x)[2]};
        }
    }
    // Reached with fewer than three distinct AD values or when the solver gives nothing.
    const LinearCoefficients line = FitLinear(list);
    return {line.a0, line.a1, 0};
}

CubicCoefficients FitCubic(const PointList& list) {
    if (DistinctAdCount(list) >= 4) {
        if (const auto x = SolveNormalEquations(BuildNormalEquations(list, 4))) {
            return *x;
        }
    }
    // With only two distinct AD values this passes through to the line, leaving both higher
    // coefficients 0.
    const QuadraticCoefficients quadratic = FitQuadratic(list);
    return {quadratic[0], quadratic[1], quadratic[2], 0};
}

// Gaussian elimination on a copy of the system, then back substitution. Nothing is returned for a
// size outside 1..maxUnknowns, a zero pivot or a solution that is not finite; the fits take that
// as the signal to use a lower degree.
std::optional<std::array<double, maxUnknowns>> SolveNormalEquations(NormalEquations a) {
    const int n = a.n;
    if (n < 1 || n > maxUnknowns) {
        return std::nullopt;
    }
    // The row swaps are all done before elimination starts. Column n moves along with its row, so
    // each equation keeps its right-hand side.
    for (int k = 0; k < n; ++k) {
        double largest = 0;
        int row = k;
        for (int r = k; r < n; ++r) {
            if (std::abs(a.at(r, k)) > largest) {
                largest = std::abs(a.at(r, k));
                row = r;
            }
        }
        if (row != k) {
            for (int j = 0; j <= n; ++j) {
                std::swap(a.at(k, j), a.at(row, j));
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        const double p = a.at(k, k);
        if (p == 0) {
            return std::nullopt;
        }
        // Dividing the pivot row by p leaves 1 on the diagonal, so the back substitution needs no
        // division.
        a.at(k, k) = 1;
        for (int j = k + 1; j <= n; ++j) {
            a.at(k, j) /= p;
        }
        for (int i = k + 1; i < n; ++i) {
            const double f = a.at(i, k);
            for (int j = k + 1; j <= n; ++j) {
                a.at(i, j) -= f * a.at(k, j);
            }
            a.at(i, k) = 0;
        }
    }
    std::array<double, maxUnknowns> x{};
    // From the last unknown up, since each row needs the unknowns after it.
    for (int i = n - 1; i >= 0; --i) {
        x[i] = a.at(i, n);
        for (int j = n - 1; j > i; --j) {
            x[i] -= x[j] * a.at(i, j);
        }
        // Catches sums that overflowed earlier as well, before they could end up in a coefficient
        // set.
        if (!std::isfinite(x[i])) {
            return std::nullopt;
        }
    }
    return x;
}

CalibrationFit FitCalibrationPoints(PointList list, int rotateSlant) {
    SortPointsByAd(list);
    // Two rows at one AD value determine no line either.
    if (list.count < 2 || DistinctAdCount(list) < 2) {
        // A refusal pairs no coefficients with a message; a fit pairs its coefficients with an
        // empty one.
        return {std::nullopt, text::Text(text::TextId::settingsTooFewPoints)};
    }
    UnwrapBearings(list, rotateSlant);
    return {CoefficientSets{FitLinear(list), FitQuadratic(list), FitCubic(list)}, {}};
}

} // namespace quelvo::model
