#include "control/TurnToBearing.h"

#include "control/ClickStatus.h"
#include "control/MainState.h"
#include "control/RotationController.h"
#include "model/AngleConversion.h"

namespace quelvo::control {

std::string TurnToBearing(double bearing, RotationController& controller, const MainState& state,
                          const profile::SettingsReader& settings) {
    const model::AdCandidates candidates =
        model::BearingToAdCandidates(bearing, state.equation, settings);
    std::string status = FormatClickStatus(bearing, candidates);
    controller.StartTurnToTarget(candidates);
    return status;
}

} // namespace quelvo::control
