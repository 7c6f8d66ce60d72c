#pragma once
// The rotor messages a contest logger sends over UDP (N1MM's form), one per datagram:
//   <N1MMRotor><rotor>NAME</rotor><goazi>55.0</goazi><offset>0.0</offset>
//     <bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>
// turns to goazi + offset, and
//   <N1MMRotor><stop><rotor>NAME</rotor></stop></N1MMRotor>
// stops. The heading goes back the other way as "NAME @ heading x 10".

#include "net/RotorCommand.h"

#include <string>
#include <string_view>

namespace quelvo::net {

// goazi is taken from 0 to 360 and offset from -360 to 360; their sum is read modulo 360.
// A message for another rotor than rotorName (empty: any, names compared without regard to
// case) gives no command and no refusal. Other elements (bidirectional, freqband, ...) are
// left alone.
ParsedDatagram ParseN1mmRotor(std::string_view datagram, std::string_view rotorName);

// "NAME @ 1460" for 146.0 degrees, the heading in tenths, 0 to 3599.
std::string N1mmHeadingText(std::string_view name, double bearing);

} // namespace quelvo::net
