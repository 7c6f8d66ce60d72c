#pragma once
// A Win32 error as the core's std::error_code, so that callers compare it with std::errc as
// they do a POSIX errno (Windows builds only).

#include <string>
#include <system_error>

namespace quelvo::base {

// The common failures as their std::errc; any other code in the system category.
std::error_code Win32Error(unsigned long code);
// GetLastError() of the calling thread.
std::error_code LastWin32Error();
// The system's own sentence for an error code (a Win32 or Winsock code), without its line
// break; the number when the system has none.
std::string SystemErrorText(unsigned long code);

} // namespace quelvo::base
