#pragma once
// An answer as the bytes that go on the wire (RFC 9112), with the headers every answer of the
// web remote carries. Pure: tested without a socket.

#include "web/http/HttpResponse.h"

#include <string>
#include <string_view>

namespace quelvo::web {

// The status line, the headers and the body; Content-Length and, unless keepAlive,
// "Connection: close". An event stream's head has no length, and the stream ends the
// connection.
std::string ResponseBytes(const HttpResponse& response, bool keepAlive);

// The transport's own refusal: {"error":"<reason>"} (reason in plain ASCII, no quotes).
HttpResponse Refusal(int status, std::string_view reason);

} // namespace quelvo::web
