#pragma once
// The equation's texts: the equation box of the settings dialog and the profile's form of a
// coefficient.

#include "model/CompensationEquation.h"

#include <string>

namespace quelvo::model {

// The text of the equation box for degree `equationIndex` (0, 1, 2; empty for any other).
std::string FormatEquationText(int equationIndex, const CoefficientSets& sets);

// "%e" of a coefficient, as the profile keeps it.
std::string FormatCoefficient(double value);

} // namespace quelvo::model
