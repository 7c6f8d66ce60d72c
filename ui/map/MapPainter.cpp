#include "ui/map/MapPainter.h"

#include "profile/ProfileKeys.h"
#include "ui/common/ColorRef.h"
#include "ui/map/MapGeometry.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <algorithm>
#include <cstddef>

namespace quelvo {

namespace {

std::size_t mapSlot(int mapIndex) {
    return mapIndex == 1 || mapIndex == 2 ? static_cast<std::size_t>(mapIndex) : 0;
}

QPoint toQPoint(PixelPoint point) {
    return QPoint(point.x, point.y);
}

} // namespace

QString mapFileName(int mapIndex) {
    return QStringLiteral("map%1.jpg").arg(mapSlot(mapIndex) + 1);
}

std::optional<QSize> MapPainter::paint(QPainter& painter, QSize client, int mapIndex,
                                       int currentBearing, const SettingsReader& settings,
                                       bool eraseBackground, const QBrush& background) {
    if (eraseBackground) {
        painter.fillRect(QRect(QPoint(0, 0), client), background);
    }
    const QImage* picture = picture_.load(mapFileName(mapIndex).toStdU16String());
    if (picture == nullptr) {
        return std::nullopt;
    }
    const std::optional<MapFit> fit = fitMap(PixelSize{client.width(), client.height()},
                                             PixelSize{picture->width(), picture->height()});
    if (!fit) {
        return QSize(0, 0);
    }
    painter.drawImage(QPoint(mapLeft, mapTop),
                      picture_.scaled(fit->drawn.width, fit->drawn.height));

    const int colorref = settings.readInt(keys::needleColor[mapSlot(mapIndex)]);
    // A negative width cannot be drawn; like a width of 0 it gives the thinnest line.
    const int width = std::max(1, settings.readInt(keys::needleWidth));
    const QColor color = ColorFromColorRef(colorref);
    const PixelPoint start = mapCentre(fit->drawn);
    const PixelPoint end = needleEnd(*fit, currentBearing);
    // No antialiasing, so every pixel lands where the arithmetic says.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (width == 1) {
        // A one-pixel line leaves out its last pixel, whichever way it runs.
        painter.setPen(QPen(color, 1));
        for (const PixelPoint pixel : onePixelLine(start, end)) {
            painter.drawPoint(toQPoint(pixel));
        }
    } else {
        // A wide solid pen has round ends, reaching half the width past both end points.
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(toQPoint(start), toQPoint(end));
    }
    painter.restore();
    return QSize(fit->drawn.width, fit->drawn.height);
}

} // namespace quelvo
