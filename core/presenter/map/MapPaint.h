#pragma once
// What the main window's map view draws, decided without a painter: which map file, where the
// picture goes, and the needle's ends, width and colour. A shell fills the background when
// told, draws the picture scaled to its rectangle, and draws the needle as given.

#include "geo/MapScene.h"
#include "presenter/map/DrawnMap.h"
#include "presenter/map/MapGeometry.h"
#include "profile/Settings.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quelvo::presenter {

// The map selector entry (0..2) that shows for mapIndex: 1 and 2 as they are, every other
// value as 0.
std::size_t MapSlot(int mapIndex);

// "map1.jpg" for mapIndex 0 and every value other than 1 and 2, "map2.jpg", "map3.jpg",
// relative to the working directory.
std::string MapFileName(int mapIndex);

// What the map view draws its picture from, as the presenter decides it: a map generated
// around the station takes precedence over the entry's picture file. A shell fetches the one
// named and draws it; it never chooses.
struct MapSource {
    // The generated map to draw, as the shell's render function drew it; null: the file.
    const DrawnMap* generated = nullptr;
    // The picture file to draw when no generated map is given (MapFileName); empty otherwise.
    std::string pictureFile;
    // Drawn over the generated map, scaled from its scene's side to the map's drawn size;
    // null: nothing over it.
    const geo::MapScene* overlay = nullptr;
};

struct NeedlePaint {
    PixelPoint start;
    PixelPoint end;
    // At least 1. A one-pixel needle leaves out its last pixel (OnePixelLine); a wider one is
    // a solid line with round ends, reaching half its width past both end points.
    int width = 1;
    // 0x00BBGGRR.
    int colorRef = 0;
};

struct MapPaint {
    // Fill the whole client area with the window's background first.
    bool erase = false;
    // The picture's top-left corner and drawn size; nothing when there is no picture to draw
    // (its file missing or not a picture) or no room for one.
    std::optional<PixelPoint> pictureAt;
    PixelSize pictureSize;
    std::optional<NeedlePaint> needle;
};

// The paint of a client area for a picture of the given natural size (nothing: no picture).
// The needle colour (keys::needleColor of the map's slot) and width (keys::needleWidth) are
// read at every call.
MapPaint PlanMapPaint(PixelSize client, std::optional<PixelSize> picture, int mapIndex, int bearing,
                      bool erase, const profile::SettingsReader& settings);

} // namespace quelvo::presenter
