#pragma once
// The SPID Rot2Prog azimuth-elevation controller at 600 baud: commands are packets of 13
// bytes, replies packets of 12.
//   command  'W' H1 H2 H3 H4 PH V1 V2 V3 V4 PV K ' '
//   reply    'W' H1 H2 H3 H4 PH V1 V2 V3 V4 PV ' '
// K is the command: 0x0F stop, 0x1F status, 0x2F set. Stop and status are answered with the
// position (stop with where the rotator stands as the stop begins); set turns both axes to
// their angles and is not answered.
// In a set command H1..H4 are ASCII digits of the azimuth in pulses from -360 degrees,
// (360 + azimuth) x the controller's pulses per degree; V1..V4 likewise the elevation. The
// controller counts in its own pulses and ignores the PH and PV the command carries (a client
// learns them from a status reply). This one counts 2 pulses a degree (0.5 degree steps):
//   set 120.5, 10:  57 30 39 36 31 02 30 37 34 30 02 2F 20    ("0961", "0740")
// In a reply H1..H4 are the digits of (360 + azimuth) in tenths of a degree as byte values
// 0..9, PH and PV the controller's pulses per degree:
//   at 120.5, 10:   57 04 08 00 05 02 03 07 00 00 02 20        (480.5 - 360, 370.0 - 360)
// Bytes before a 'W' are skipped. A packet that does not end in a space, or whose K is none
// of the three, is no command: the search for the next 'W' starts at its second byte. A set
// command whose angles are not digits is ignored.

#include "sim/ControllerProtocol.h"

#include <optional>
#include <string>

namespace quelvo::sim {

class Rot2ProgProtocol final : public ControllerProtocol {
public:
    static constexpr int pulsesPerDegree = 2;

    explicit Rot2ProgProtocol(const MotorConfig& azimuth);

    std::optional<Obeyed> push(char byte) override;

private:
    std::optional<Obeyed> obey(const std::string& packet);
    std::string position() const;

    std::string packet_;
};

} // namespace quelvo::sim
