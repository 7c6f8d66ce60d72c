#pragma once
// The rotation controller and the polling schedule wired to fakes, with the window's timer
// dispatch: every tick goes to the schedule, then to the controller.

#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/RotationController.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"

#include <gtest/gtest.h>

namespace quelvo::testing {

using std::chrono::milliseconds;

struct ControlRig {
    control::MainState state;
    FakeTimers timers;
    RecordingCommands commands{timers};
    FakeSettings settings;
    RecordingMessages messages;
    RecordingRepaints repaints;
    control::RotationController controller{state, commands, timers, settings, messages};
    control::PollSchedule poll{state, commands, timers, settings, messages, repaints};

    ControlRig() {
        timers.onTick([this](control::TimerId id) {
            if (!poll.OnTimer(id) && !controller.OnTimer(id)) {
                ADD_FAILURE() << "tick of timer " << static_cast<int>(id) << " not handled";
            }
        });
    }
};

} // namespace quelvo::testing
