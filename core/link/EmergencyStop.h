#pragma once
// The stop command for a process that is dying of a fault: the open port is kept where a
// signal or fault handler reads it without a lock, and the stop is written with
// async-signal-safe calls only.

#include "link/SerialPort.h"

namespace quelvo::link {

// The link publishes its port once it is open, and withdraws it before the close;
// withdrawing a port that is not the published one leaves the published one.
void PublishOpenPort(PortHandle port);
void WithdrawOpenPort(PortHandle port);

// Writes "A\n" to the published port and waits until the driver has sent it, within
// drainLimit for each. False when no port is published or the stop did not go out in time.
// Async-signal-safe.
bool SendEmergencyStop();

} // namespace quelvo::link
