#include "link/SerialPort.h"

#include "link/PortFailureText.h"
#include "text/TextFormat.h"

namespace quelvo {

std::string OpenFailureDetail(std::string_view portName, const std::filesystem::path& device,
                              OpenFailure failure, int error) {
    const std::string path = PathText(device);
    switch (failure) {
    case OpenFailure::none:
        return {};
    case OpenFailure::notInPortList:
        return FormatText(TextId::portNotInList, portName, Text(PortListPlace()));
    case OpenFailure::deviceMissing:
        return FormatText(TextId::portDeviceMissing, portName, path);
    case OpenFailure::busy:
        return FormatText(TextId::portBusy, portName, path);
    case OpenFailure::permissionDenied:
        return FormatText(TextId::portPermissionDenied, portName, path, PermissionAdvice(error));
    case OpenFailure::notSerialDevice:
        return FormatText(TextId::portNotSerialDevice, portName, path);
    case OpenFailure::otherError:
        break;
    }
    return FormatText(TextId::portOtherError, portName, path, ErrorReason(error));
}

} // namespace quelvo
