#pragma once
// Draws the main window's map view as its presenter planned it: the background when told, the
// map picture scaled into its rectangle, and the needle. The window calls it from its paint
// event; the map files' pictures are kept here.

#include "presenter/map/MapPaint.h"
#include "qt/map/MapPicture.h"

#include <QBrush>
#include <QPainter>
#include <QSize>
#include <optional>
#include <string>

namespace quelvo::qt {

class MapPainter {
public:
    // The picture of a map file at its natural size; nothing when the file is missing or is
    // not a picture.
    const QImage* picture(const std::string& fileName);

    // Paints plan into a client area of the given size. Without plan.erase the picture is
    // drawn over what is there, so the window must not erase either
    // (Qt::WA_OpaquePaintEvent). generated, when given, is drawn instead of the map file's
    // picture: as it is when it already has the drawn size, else stretched.
    // overlay, when given, is drawn over generated, scaled to its drawn size.
    void draw(QPainter& painter, QSize client, const presenter::MapPaint& plan,
              const QBrush& background, const QImage* generated = nullptr,
              const geo::MapScene* overlay = nullptr);

    // The map file's picture planned and drawn as the window does, for drawing without a
    // window. Returns the drawn picture size, 0 x 0 when there is no room; nothing when the
    // map file is missing or is not a picture.
    std::optional<QSize> paint(QPainter& painter, QSize client, int mapIndex, int currentBearing,
                               const profile::SettingsReader& settings, bool eraseBackground,
                               const QBrush& background);

private:
    MapPicture picture_;
};

} // namespace quelvo::qt
