#pragma once
// Paints the map view of the main window: the selected map picture fitted below the controls
// and the needle toward the current bearing. The window calls it from its paint event.

#include "profile/Settings.h"
#include "ui/map/MapPicture.h"

#include <QBrush>
#include <QPainter>
#include <QSize>
#include <QString>
#include <optional>

namespace quelvo {

// "map1.jpg" for mapIndex 0 and every value other than 1 and 2, "map2.jpg", "map3.jpg",
// relative to the working directory.
QString mapFileName(int mapIndex);

class MapPainter {
public:
    // Paints into a client area of the given size. With eraseBackground the whole client
    // area is first filled with background (the window's own erase); without it the picture
    // is drawn over what is there, so the window must not erase either
    // (Qt::WA_OpaquePaintEvent).
    //
    // Returns the drawn picture size, to keep as drawnMapWidth/drawnMapHeight and then to
    // clear eraseBackground; 0 x 0 when the client area is too small for a map (no wider
    // than 30 or no higher than 93). Returns nothing when the map file is missing or is not a
    // picture: then nothing but the erase is drawn and the caller keeps its sizes and flag.
    //
    // The needle colour (keys::needleColor) and width (keys::needleWidth) are read from
    // settings at every call.
    std::optional<QSize> paint(QPainter& painter, QSize client, int mapIndex, int currentBearing,
                               const SettingsReader& settings, bool eraseBackground,
                               const QBrush& background);

private:
    MapPicture picture_;
};

} // namespace quelvo
