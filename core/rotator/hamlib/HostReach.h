#pragma once
// Whether a network host takes a TCP connection, tried with a time-out of our own before Hamlib
// connects: the system's connect to a host that drops the attempt waits for minutes, and
// Hamlib's network client has no time-out for it. The connection is closed again at once.
// HostReachPosix.cpp and HostReachWin32.cpp try it; the build picks one.
//
// Blocks for at most wait after the name is resolved (a name, unlike an address, waits for the
// system's resolver); any thread.

#include "rotator/hamlib/PortKind.h"

#include <chrono>
#include <optional>
#include <string>

namespace quelvo::rotator {

// Ordered from the most telling answer: a name with several addresses tells the first of
// them that any address gave.
enum class Reach { connected, unknownHost, refused, silent, failed };

Reach TryToReach(const HostAndPort& place, std::chrono::milliseconds wait);

// Nothing when a connection was made; else our text of why not.
std::optional<std::string> HostReachFailure(const HostAndPort& place,
                                            std::chrono::milliseconds wait);

} // namespace quelvo::rotator
