#pragma once
// What the reader thread tells the window. Every call comes from a thread that is not the
// window's and must return at once: the window implements it with queued calls, so the
// reader never waits for the window. The texts are only valid during the call.

#include <string_view>

namespace quelvo::link {

enum class LinkState {
    closed,       // no port: never opened, or the last open failed, or closed
    open,         // a port is open and its reader runs
    disconnected, // the port hung up; SerialLink::onReconnectTimer() tries to reopen it
};

class ReaderEvents {
public:
    virtual ~ReaderEvents() = default;
    // "direction=%d (%s)" for each AD reply: the bearing and the reply's text.
    virtual void directionText(std::string_view text) = 0;
    // A line beginning with 'V' (with its line feed), cut to the V-line box's 63 bytes.
    virtual void vLine(std::string_view text) = 0;
    // A line beginning with 'R' (with its line feed), cut to the R-line box's 63 bytes.
    virtual void rLine(std::string_view text) = 0;
    // Called from the reader's thread (hang-up) and from the thread that opens or closes.
    virtual void linkStateChanged(LinkState state) = 0;
};

} // namespace quelvo::link
