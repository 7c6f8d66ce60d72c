#pragma once
// The main window's restored rectangle in the profile (Settings/mainleft, maintop, mainright,
// mainbottom): the window's outer rectangle, frame and title bar included, in screen pixels,
// right and bottom exclusive, as the platform's own window placement keeps it. So a profile
// carried over from another machine opens the window at the same place and size, and the
// first start's (0, 0) puts the title bar, not the client area, at the screen's corner.

#include "profile/Settings.h"

namespace quelvo::presenter {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How far the frame reaches past the client area on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The stored rectangle, each value below 0 or of keys::placementLimit or more replaced by its
// own default. A rectangle whose right edge is not right of its left edge takes the default
// width, and likewise for the height, since a window cannot have a negative size.
ScreenRect ReadPlacement(const profile::SettingsReader& settings);

// Writes left, top, right and bottom, in that order.
void WritePlacement(profile::SettingsWriter& settings, const ScreenRect& outer);

// The client area inside an outer rectangle with the given frame; at least one pixel wide
// and high, however small the outer rectangle.
ScreenRect ClientGeometry(const ScreenRect& outer, const FrameMargins& frame);

// The outer rectangle around a client area with the given frame.
ScreenRect OuterGeometry(const ScreenRect& client, const FrameMargins& frame);

} // namespace quelvo::presenter
