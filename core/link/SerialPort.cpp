#include "link/SerialPort.h"

#include "link/PortFailureText.h"

namespace quelvo {

std::string OpenFailureDetail(std::string_view portName, const std::filesystem::path& device,
                              OpenFailure failure, int error) {
    const std::string name(portName);
    const std::string path = PathText(device);
    switch (failure) {
    case OpenFailure::none:
        return {};
    case OpenFailure::notInPortList:
        return name + " is not in " + std::string(PortListPlace()) + ".";
    case OpenFailure::deviceMissing:
        return name + ": the device " + path + " is not present.";
    case OpenFailure::busy:
        return name + ": " + path + " is in use by another program.";
    case OpenFailure::permissionDenied:
        return name + ": permission denied on " + path + PermissionAdvice(error);
    case OpenFailure::notSerialDevice:
        return name + ": " + path + " is not a serial device.";
    case OpenFailure::otherError:
        break;
    }
    return name + ": " + path + ": " + ErrorReason(error);
}

} // namespace quelvo
