#pragma once
// The equation's coefficients in the profile: read at start-up and after the settings, written
// after a fit.

#include "model/CompensationEquation.h"

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::model {

// Reads the nine EQU texts. Each coefficient set is replaced as a unit; a text that does
// not begin with a number leaves its coefficient as it was.
void LoadCompensationEquation(CompensationEquation& equation,
                              const profile::SettingsReader& settings);

// The nine EQU keys as "%e" texts, a0, a1, xx2[0..2], xx3[0..3]. False when a write failed.
bool WriteEquationProfile(const CoefficientSets& sets, profile::SettingsWriter& settings);

} // namespace quelvo::model
