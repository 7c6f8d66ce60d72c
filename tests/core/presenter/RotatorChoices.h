#pragma once
// What the rotator dialog's tests offer it: a few of Hamlib's models, in Hamlib's order (by
// maker, then name) and with their real numbers, and a short port list.

#include "presenter/settings/RotatorSettingsPresenter.h"

#include <array>

namespace quelvo::testing {

inline const std::array<rotator::HamlibModel, 6> someHamlibModels{{
    {1, "Hamlib", "Dummy"},
    {2, "Hamlib", "NET rotctl"},
    {902, "SPID", "Rot1Prog"},
    {901, "SPID", "Rot2Prog"},
    {601, "Yaesu", "GS-232A"},
    {603, "Yaesu", "GS-232B"},
}};

inline presenter::RotatorSettingsPresenter::Choices SomeRotatorChoices() {
    return {someHamlibModels,
            {{"COM1", "COM1"}, {"COM2", "COM2"}, {"COM3", "COM3 (/dev/ttyUSB0)"}}};
}

} // namespace quelvo::testing
