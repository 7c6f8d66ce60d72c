/*
 * Builds the detail text for a failed open from the port's name, its device and the platform's
 * error code. The platform's own functions supply the wording that differs between systems: the
 * path, the port list's place, the advice and the error's reason.
 */
#include "link/SerialPort.h"

#include "link/PortFailureText.h"
#include "text/TextFormat.h"

namespace quelvo::link {

std::string OpenFailureDetail(std::string_view portName, const std::filesystem::path& device,
                              OpenFailure failure, int error) {
    const std::string path = PathText(device);
    switch (failure) {
    case OpenFailure::none:
        return {};
    // No device was found for the name, so the text names the list instead of a path.
    case OpenFailure::notInPortList:
        return text::FormatText(text::TextId::portNotInList, portName, text::Text(PortListPlace()));
    case OpenFailure::deviceMissing:
        return text::FormatText(text::TextId::portDeviceMissing, portName, path);
    case OpenFailure::busy:
        return text::FormatText(text::TextId::portBusy, portName, path);
    case OpenFailure::permissionDenied:
        return text::FormatText(text::TextId::portPermissionDenied, portName, path,
                                PermissionAdvice(error));
    case OpenFailure::notSerialDevice:
        return text::FormatText(text::TextId::portNotSerialDevice, portName, path);
    case OpenFailure::otherError:
        break;
    }
    return text::FormatText(text::TextId::portOtherError, portName, path, ErrorReason(error));
}

} // namespace quelvo::link
