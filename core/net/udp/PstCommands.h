#pragma once
// The rotator commands of the PstRotator UDP form, one datagram each:
//   <PST><AZIMUTH>85</AZIMUTH></PST>  turn to 85 degrees (0 to 360)
//   <PST><STOP>1</STOP></PST>         stop
//   <PST><PARK>1</PARK></PST>         turn to the park bearing
//   <PST>AZ?</PST>                    ask the bearing; the answer is "AZ:85"
// Several elements in one datagram are commands in their order.
//
// A datagram with one bad element is refused whole: the sender meant the elements together
// (turn, then stop), and carrying out the ones before the fault would leave the rotator in a
// state nobody asked for. Elements for other axes or features (ELEVATION, ...) are skipped, so
// a program driving an azimuth-elevation pair still turns the azimuth.

#include "net/RotorCommand.h"

#include <string>

namespace quelvo::net {

ParsedDatagram ParsePstCommands(std::string_view datagram);

// "AZ:85": the bearing in whole degrees, 0 to 359.
std::string PstAzimuthReply(double bearing);

} // namespace quelvo::net
