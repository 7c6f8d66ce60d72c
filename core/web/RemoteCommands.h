#pragma once
// What the page's commands do to the rotator, on the window's thread, through the same rotator
// as the window's own buttons and clicks.

#include <functional>
#include <string>

namespace quelvo::web {

struct CommandResult {
    // The status box's text after the command, or why it was refused (then failed is set).
    std::string text;
    bool failed = false;
};

enum class Direction { left, right };

// The map shown, to draw for the page away from the window's thread.
struct MapDrawing {
    // Names what is drawn: the same key, the same drawing.
    std::string key;
    // Any thread: one SVG document centred on the station or the picture.
    std::function<std::string()> draw;
};

class RemoteCommands {
public:
    virtual ~RemoteCommands() = default;
    virtual CommandResult turnTo(double bearing) = 0;
    // A locator, "lat,lon", a reference place or a callsign, turned to by the short path.
    virtual CommandResult turnToPlace(const std::string& place) = 0;
    virtual CommandResult stop() = 0;
    virtual CommandResult park() = 0;
    // 1..10.
    virtual CommandResult preset(int index) = 0;
    virtual CommandResult move(Direction direction) = 0;
    virtual CommandResult nudge(Direction direction) = 0;
    virtual MapDrawing mapDrawing() = 0;
};

} // namespace quelvo::web
