#pragma once
// Every device the simulator can be: made by its Protocol, and named as on quelvo-sim's
// command line (unit, gs232a, gs232b, rot2prog).

#include "sim/DeviceProtocol.h"
#include "sim/MotorModel.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quelvo::sim {

// The device with its rotator at rest where motor starts.
std::unique_ptr<DeviceProtocol> MakeDeviceProtocol(Protocol protocol, const MotorConfig& motor);

std::optional<Protocol> ProtocolNamed(std::string_view name);
std::string_view NameOf(Protocol protocol);

} // namespace quelvo::sim
