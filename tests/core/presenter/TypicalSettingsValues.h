#pragma once
// The settings an operator might have: what the settings tests open the dialog with.

#include "presenter/settings/SettingsValues.h"
#include "profile/ProfileKeys.h"

namespace quelvo::testing {

inline presenter::SettingsValues TypicalSettingsValues() {
    presenter::SettingsValues values;
    values.needleColor = {profile::keys::defaultNeedleColor, 0x0000FF, 0x00FF00};
    values.needleWidth = 3;
    values.readPeriod = 5;
    values.instantTime = 3;
    values.objectAdThreshold = 10;
    values.timeoutSeconds = 3;
    values.comPortIndex = 2;
    values.minAdText = "10";
    values.maxAdText = "1000";
    values.adTexts = {"100", "", "", "900", ""};
    values.bearingTexts = {"0", "", "", "350", ""};
    values.equationIndex = 1;
    return values;
}

} // namespace quelvo::testing
