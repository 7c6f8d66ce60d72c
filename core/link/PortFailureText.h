#pragma once
// The platform's words in the detail of a refused open (OpenFailureDetail).

#include "text/TextId.h"

#include <filesystem>
#include <string>

namespace quelvo::link {

// Where port names come from, after "COM3 is not in ".
text::TextId PortListPlace();
// What follows "COM3: permission denied on <device>".
std::string PermissionAdvice(int error);
// The system's words for an error code.
std::string ErrorReason(int error);
// The device as the operator reads it.
std::string PathText(const std::filesystem::path& device);

} // namespace quelvo::link
