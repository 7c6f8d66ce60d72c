#pragma once
// What a command to the rotator (rotator/Rotator.h) returns: Hamlib's error numbers, which the
// rotctld protocol sends after "RPRT" and the UDP listeners log when a command is refused.

namespace quelvo::rotator {

inline constexpr int rprtOk = 0;
inline constexpr int rprtInvalidArgument = -1;
inline constexpr int rprtNotImplemented = -4;
inline constexpr int rprtIoError = -6;
inline constexpr int rprtNotAvailable = -11;

} // namespace quelvo::rotator
