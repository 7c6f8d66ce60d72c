#include "qt/map/MapPainter.h"

#include "qt/common/ColorRef.h"
#include "qt/map/QtSceneCanvas.h"

#include <QColor>
#include <QImage>
#include <QPen>

namespace quelvo::qt {

namespace {

QPoint ToQPoint(presenter::PixelPoint point) {
    return QPoint(point.x, point.y);
}

} // namespace

const QImage* MapPainter::picture(const std::string& fileName) {
    return picture_.load(std::filesystem::path(fileName));
}

void MapPainter::draw(QPainter& painter, QSize client, const presenter::MapPaint& plan,
                      const QBrush& background, const QImage* generated,
                      const geo::MapScene* overlay) {
    if (plan.erase) {
        painter.fillRect(QRect(QPoint(0, 0), client), background);
    }
    if (!plan.pictureAt) {
        return;
    }
    const QPoint at = ToQPoint(*plan.pictureAt);
    const QSize drawn(plan.pictureSize.width, plan.pictureSize.height);
    if (generated == nullptr) {
        painter.drawImage(at, picture_.scaled(drawn.width(), drawn.height()));
    } else if (generated->size() == drawn) {
        painter.drawImage(at, *generated);
    } else {
        // A map of an earlier size, until the one of this size has been drawn.
        painter.drawImage(QRect(at, drawn), *generated);
    }
    if (generated != nullptr && overlay != nullptr && overlay->side > 0) {
        painter.save();
        painter.translate(at);
        painter.scale(static_cast<double>(drawn.width()) / overlay->side,
                      static_cast<double>(drawn.height()) / overlay->side);
        DrawScene(painter, *overlay);
        painter.restore();
    }
    if (!plan.needle) {
        return;
    }
    const presenter::NeedlePaint& needle = *plan.needle;
    const QColor color = ColorFromColorRef(needle.colorRef);
    // No antialiasing, so every pixel lands where the arithmetic says.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (needle.width == 1) {
        painter.setPen(QPen(color, 1));
        for (const presenter::PixelPoint pixel :
             presenter::OnePixelLine(needle.start, needle.end)) {
            painter.drawPoint(ToQPoint(pixel));
        }
    } else {
        painter.setPen(QPen(color, needle.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ToQPoint(needle.start), ToQPoint(needle.end));
    }
    painter.restore();
}

std::optional<QSize> MapPainter::paint(QPainter& painter, QSize client, int mapIndex,
                                       int currentBearing, const profile::SettingsReader& settings,
                                       bool eraseBackground, const QBrush& background) {
    const QImage* file = picture(presenter::MapFileName(mapIndex));
    std::optional<presenter::PixelSize> natural;
    if (file != nullptr) {
        natural = presenter::PixelSize{file->width(), file->height()};
    }
    const presenter::MapPaint plan =
        presenter::PlanMapPaint({client.width(), client.height()}, natural, mapIndex,
                                currentBearing, eraseBackground, settings);
    draw(painter, client, plan, background);
    if (!natural) {
        return std::nullopt;
    }
    return QSize(plan.pictureSize.width, plan.pictureSize.height);
}

} // namespace quelvo::qt
