#pragma once
// The settings dialog's values in the profile: read before the dialog opens, stored after OK.

#include "presenter/settings/SettingsValues.h"
#include "profile/Settings.h"

namespace quelvo::presenter {

// The dialog's values from the profile, with the defaults of the dialog's filling
// (Read/period 2).
SettingsValues ReadSettingsValues(const profile::SettingsReader& settings);

// Stores the values; the calibration and range texts as at most their first 16 bytes.
void WriteSettingsValues(profile::SettingsWriter& settings, const SettingsValues& values);

} // namespace quelvo::presenter
