#pragma once
// The compensation equation: three polynomials of the bearing in the AD value, fitted
// together and kept side by side; the degree selector picks the one in force.

#include <array>
#include <mutex>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::model {

struct LinearCoefficients {
    double a0 = 0; // constant
    double a1 = 0; // coefficient of the AD value
};
using QuadraticCoefficients = std::array<double, 3>; // xx2, index = power
using CubicCoefficients = std::array<double, 4>;     // xx3, index = power

struct CoefficientSets {
    LinearCoefficients linear;
    QuadraticCoefficients xx2{};
    CubicCoefficients xx3{};
};

// Degree selector (CompenEquation/N).
enum Degree : int { linearDegree = 0, quadraticDegree = 1, cubicDegree = 2 };

// Shared between the window's thread (load, fit) and the reader thread (conversion):
// each set is replaced whole and read whole under one lock.
class CompensationEquation {
public:
    void setLinear(const LinearCoefficients& coefficients);
    void setQuadratic(const QuadraticCoefficients& coefficients);
    void setCubic(const CubicCoefficients& coefficients);
    // All three sets at once, as one unit.
    void setAll(const CoefficientSets& sets);

    LinearCoefficients linear() const;
    QuadraticCoefficients quadratic() const;
    CubicCoefficients cubic() const;
    CoefficientSets all() const;

private:
    mutable std::mutex mutex_;
    CoefficientSets sets_;
};

} // namespace quelvo::model
