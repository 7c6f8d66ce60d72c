#pragma once
// The least-squares calibration of the settings dialog: ordering and north correction of the
// points and the fits of degree 1, 2 and 3. Everything here is a plain computation.

#include "model/CompensationEquation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quelvo::model {

inline constexpr int maxCalibrationPoints = 5;

struct CalibrationPoint {
    double ad = 0;
    double bearing = 0;

    bool operator==(const CalibrationPoint&) const = default;
};

struct PointList {
    std::array<CalibrationPoint, maxCalibrationPoints> points{};
    int count = 0;
};

// Ascending by AD value, exchange sort (carries each bearing with its AD value).
void SortPointsByAd(PointList& points);

// Makes the sorted bearings run monotonically across north by one shift of 360 degrees.
// rotateSlant: 0 = the voltage rises with clockwise rotation, 1 = it falls.
void UnwrapBearings(PointList& points, int rotateSlant);

// How many different AD values the list holds (compared exactly).
int DistinctAdCount(const PointList& points);

// A degree needs more different AD values than its degree. One that the points do not
// determine takes the coefficients of the highest determined degree, padded with zeros;
// with a single AD value (or a determinant that computes as 0) the line is the constant
// mean bearing (a1 = 0).
LinearCoefficients FitLinear(const PointList& points);
QuadraticCoefficients FitQuadratic(const PointList& points);
CubicCoefficients FitCubic(const PointList& points);

inline constexpr int maxUnknowns = 4;

// Augmented n x (n+1) matrix, row by row: [r][k] = sum AD^(r+k), [r][n] = sum AD^r * bearing.
struct NormalEquations {
    int n = 0;
    std::array<double, maxUnknowns*(maxUnknowns + 1)> elements{};

    double& at(int row, int column) { return elements[row * (n + 1) + column]; }
    double at(int row, int column) const { return elements[row * (n + 1) + column]; }
};

// Row pre-ordering by the largest magnitude per column, elimination without further pivoting
// and back substitution; x[k] is the coefficient of AD^k. Nothing when a pivot is zero, the
// solution is not finite or n is not 1..maxUnknowns.
std::optional<std::array<double, maxUnknowns>> SolveNormalEquations(NormalEquations system);

// The whole fit of one press after the rows were read: sorting, the test for at least two
// different AD values (else the too-few-points text, shown without an icon, and no
// equation), north correction, three fits.
struct CalibrationFit {
    std::optional<CoefficientSets> sets;
    std::string_view warning;
};
CalibrationFit FitCalibrationPoints(PointList points, int rotateSlant);

} // namespace quelvo::model
