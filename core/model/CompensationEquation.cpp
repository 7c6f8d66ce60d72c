#include "model/CompensationEquation.h"

namespace quelvo::model {

void CompensationEquation::setLinear(const LinearCoefficients& coefficients) {
    std::lock_guard lock(mutex_);
    sets_.linear = coefficients;
}

void CompensationEquation::setQuadratic(const QuadraticCoefficients& coefficients) {
    std::lock_guard lock(mutex_);
    sets_.xx2 = coefficients;
}

void CompensationEquation::setCubic(const CubicCoefficients& coefficients) {
    std::lock_guard lock(mutex_);
    sets_.xx3 = coefficients;
}

void CompensationEquation::setAll(const CoefficientSets& sets) {
    std::lock_guard lock(mutex_);
    sets_ = sets;
}

LinearCoefficients CompensationEquation::linear() const {
    std::lock_guard lock(mutex_);
    return sets_.linear;
}

QuadraticCoefficients CompensationEquation::quadratic() const {
    std::lock_guard lock(mutex_);
    return sets_.xx2;
}

CubicCoefficients CompensationEquation::cubic() const {
    std::lock_guard lock(mutex_);
    return sets_.xx3;
}

CoefficientSets CompensationEquation::all() const {
    std::lock_guard lock(mutex_);
    return sets_;
}

} // namespace quelvo::model
