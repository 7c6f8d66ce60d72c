#pragma once
// The main window's restored rectangle in the profile (Settings/mainleft, maintop, mainright,
// mainbottom): the window's client area in screen pixels, right and bottom exclusive.

#include "profile/Settings.h"

#include <QRect>

namespace quelvo::ui {

// The stored rectangle, each value below 0 or of keys::placementLimit or more replaced by its
// own default. A rectangle whose right edge is not right of its left edge takes the default
// width, and likewise for the height, since a window cannot have a negative size.
QRect ReadPlacement(const SettingsReader& settings);

// Writes left, top, right and bottom, in that order.
void WritePlacement(SettingsWriter& settings, const QRect& restored);

} // namespace quelvo::ui
