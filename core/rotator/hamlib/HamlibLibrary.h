#pragma once
// What Hamlib keeps for the whole process, set up once before any rotator is made: its backends
// loaded (rot_get_caps knows no model before), and its debug output routed to the quelvo.hamlib
// log category instead of standard error.
//
// Any thread; every call after the first returns at once.

namespace quelvo::rotator {

void PrepareHamlib();

// Hamlib's debug level follows whether quelvo.hamlib debug lines are on now; called again
// before a rotator is opened, so that a trace turned on later shows from the next opening.
void FollowHamlibTraceSwitch();

} // namespace quelvo::rotator
