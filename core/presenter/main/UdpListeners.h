#pragma once
// The logging programs' UDP listeners ([N1MM], [PstUdp]) as the main window starts and stops
// them, beside the rotctld server; the title tells which are on.

#include "net/NetworkSettings.h"

#include <string>

namespace quelvo::presenter {

struct UdpListening {
    bool n1mm = false;
    bool pst = false;

    bool operator==(const UdpListening&) const = default;
};

class UdpListeners {
public:
    virtual ~UdpListeners() = default;
    // Closes every listener; nothing when none is open.
    virtual void close() = 0;
    // Opens the listeners settings enables (none: nothing is opened). False when one could
    // not be opened; errorText() then says why, and the others run.
    virtual bool listen(const net::NetworkSettings& settings) = 0;
    virtual std::string errorText() const = 0;
    virtual UdpListening listening() const = 0;
};

} // namespace quelvo::presenter
