#pragma once
// The stop command for a process that is dying of a fault: the open port's descriptor is
// kept where a signal handler reads it without a lock, and the stop is written with
// async-signal-safe calls only.

namespace quelvo {

// The link publishes its descriptor once the port is open, and withdraws it before the
// close; withdrawing a descriptor that is not the published one leaves the published one.
void PublishOpenPort(int fd);
void WithdrawOpenPort(int fd);

// Writes "A\n" to the published port and waits until the driver has sent it, within
// drainLimit for each. False when no port is published or the stop did not go out in time.
// Async-signal-safe.
bool SendEmergencyStop();

} // namespace quelvo
