#pragma once
// Windows only: Winsock is started once, at the first use of a socket, and cleaned up when
// the program ends; its errors read as the system's own texts.

#include <string>

namespace quelvo::net {

// 0, or the error of WSAStartup; the same answer for every call.
int StartWinsock();

// The system's text for a Winsock error, in UTF-8.
std::string WinsockErrorText(int error);

} // namespace quelvo::net
