#include "geo/StationMap.h"

#include "geo/Locator.h"
#include "geo/ProjectedWorld.h"
#include "geo/ReferencePlaces.h"
#include "geo/StationProjection.h"
#include "geo/WorldAtlas.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <numbers>

namespace quelvo::geo {

namespace {

const QColor coastColour(96, 118, 84);
const QColor borderColour(150, 136, 112);
const QColor gridColour(36, 66, 112, 120);
const QColor labelColour(28, 46, 84);
const QColor placeColour(176, 34, 34);
const QColor placeLabelColour(48, 40, 40);
const QColor stationColour(220, 20, 20);
const QColor rimColour(60, 80, 110);
const QColor legendBackground(255, 255, 255, 210);

constexpr int bearingStep = 30;
constexpr int smallestSide = 16;
constexpr int fontDivisor = 80;
constexpr int smallestFontPixels = 10;
constexpr double placeAwayFromStationPixels = 8;
constexpr std::size_t keptWorlds = 8;

// Projected worlds by station, radius and atlas; the atlas pointer stands for the scale.
struct WorldKey {
    const WorldAtlas* atlas;
    LatLon station;
    double radiusKm;
    bool operator==(const WorldKey&) const = default;
};

std::shared_ptr<const ProjectedWorld> SharedWorld(const std::shared_ptr<const WorldAtlas>& atlas,
                                                  LatLon station, double radiusKm) {
    static std::mutex mutex;
    static std::deque<std::pair<WorldKey, std::shared_ptr<const ProjectedWorld>>> kept;
    const WorldKey key{atlas.get(), station, radiusKm};
    {
        const std::lock_guard lock(mutex);
        const auto found = std::ranges::find(kept, key, [](const auto& e) { return e.first; });
        if (found != kept.end()) {
            return found->second;
        }
    }
    // Projected outside the lock: two threads may both project the same map once.
    auto world = std::make_shared<const ProjectedWorld>(ProjectWorld(*atlas, station, radiusKm));
    const std::lock_guard lock(mutex);
    kept.emplace_front(key, world);
    if (kept.size() > keptWorlds) {
        kept.pop_back();
    }
    return world;
}

QString Kilometres(double km) {
    return QLocale(QLocale::English).toString(static_cast<qlonglong>(std::lround(km))) +
           QStringLiteral(" km");
}

QString CheckSpec(const StationMapSpec& spec) {
    if (!(std::fabs(spec.station.lat) <= 90 && std::fabs(spec.station.lon) <= 180)) {
        return QStringLiteral("局の位置が地球の上にありません");
    }
    if (!(spec.radiusKm >= smallestRadiusKm && spec.radiusKm <= largestRadiusKm)) {
        return QStringLiteral("地図の半径は %1 から %2 km です")
            .arg(smallestRadiusKm)
            .arg(largestRadiusKm);
    }
    if (spec.side < smallestSide) {
        return QStringLiteral("地図が小さすぎます");
    }
    return {};
}

class MapDrawing {
public:
    MapDrawing(QPainter& painter, const StationMapSpec& spec)
        : painter_(painter), spec_(spec), frame_{spec.station, spec.radiusKm, spec.side},
          centre_(frame_.centre() + 0.5, frame_.centre() + 0.5), radiusPx_(spec.side / 2.0) {
        QFont font = painter.font();
        font.setPixelSize(std::max(smallestFontPixels, spec.side / fontDivisor));
        painter.setFont(font);
        painter.setRenderHint(QPainter::Antialiasing);
        planeToPixels_.translate(centre_.x(), centre_.y());
        planeToPixels_.scale(1 / frame_.kmPerPixel(), -1 / frame_.kmPerPixel());
    }

    void world(const ProjectedWorld& world) {
        const StationMapPalette& palette = MapPalette();
        painter_.fillRect(QRectF(0, 0, spec_.side, spec_.side), palette.outside);
        QPainterPath disc;
        disc.addEllipse(centre_, radiusPx_, radiusPx_);
        painter_.fillPath(disc, palette.sea);
        painter_.save();
        painter_.setTransform(planeToPixels_);
        painter_.fillPath(world.land, palette.land);
        // Cosmetic pens: widths in pixels whatever the scale, drawn by Qt's quick line drawer.
        QPen coast(coastColour, 1);
        coast.setCosmetic(true);
        painter_.strokePath(world.coast, coast);
        QPen border(borderColour, 1);
        border.setCosmetic(true);
        painter_.strokePath(world.borders, border);
        painter_.restore();
    }

    void distanceRings() {
        const double step = DistanceRingStepKm(spec_.radiusKm);
        QPen pen(gridColour, 1, Qt::DashLine);
        // A ring on the rim would only hide the rim and crowd the bearing labels.
        constexpr double clearOfRim = 0.99;
        for (double km = step; km < spec_.radiusKm * clearOfRim; km += step) {
            const double r = km / frame_.kmPerPixel();
            painter_.setPen(pen);
            painter_.setBrush(Qt::NoBrush);
            painter_.drawEllipse(centre_, r, r);
            // Labelled along a bearing between two bearing lines, clear of both.
            constexpr double labelBearing = 15 * std::numbers::pi / 180;
            const QPointF at =
                centre_ + QPointF(r * std::sin(labelBearing), -r * std::cos(labelBearing));
            label(Kilometres(km), at, labelColour);
        }
    }

    void bearingLines() {
        const QFontMetricsF metrics(painter_.font());
        for (int bearing = 0; bearing < 360; bearing += bearingStep) {
            const double a = bearing * std::numbers::pi / 180;
            const QPointF direction(std::sin(a), -std::cos(a));
            painter_.setPen(QPen(gridColour, 1));
            painter_.drawLine(centre_, centre_ + direction * radiusPx_);
            // Inside the rim, so that the corners of the square stay free for the legend.
            const double inset = metrics.height() * 1.3;
            label(QStringLiteral("%1°").arg(bearing), centre_ + direction * (radiusPx_ - inset),
                  labelColour, true);
        }
    }

    void referencePlaces() {
        const double dot = std::max(2.0, spec_.side / 400.0);
        for (const ReferencePlace& place : ReferencePlaces()) {
            const MapPixel pixel = PixelOfPlace(frame_, place.place);
            const QPointF at(pixel.x + 0.5, pixel.y + 0.5);
            const double fromCentre = QLineF(at, centre_).length();
            if (fromCentre > radiusPx_ - dot || fromCentre < placeAwayFromStationPixels) {
                continue;
            }
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(placeColour);
            painter_.drawEllipse(at, dot, dot);
            placeLabel(
                QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())), at,
                dot + 2);
        }
    }

    void rimAndStation() {
        // What was drawn beyond the radius is covered here: cheaper than clipping every path to
        // the disc.
        QPainterPath beyond;
        beyond.setFillRule(Qt::OddEvenFill);
        beyond.addRect(QRectF(0, 0, spec_.side, spec_.side));
        beyond.addEllipse(centre_, radiusPx_, radiusPx_);
        painter_.fillPath(beyond, MapPalette().outside);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(rimColour, 1.5));
        painter_.drawEllipse(centre_, radiusPx_ - 0.75, radiusPx_ - 0.75);
        const double mark = std::max(4.0, spec_.side / 150.0);
        painter_.setPen(QPen(stationColour, 2));
        painter_.drawEllipse(centre_, mark, mark);
        painter_.drawLine(centre_ - QPointF(mark * 2, 0), centre_ + QPointF(mark * 2, 0));
        painter_.drawLine(centre_ - QPointF(0, mark * 2), centre_ + QPointF(0, mark * 2));
    }

    void legend() {
        const QString locator = spec_.locator.isEmpty()
                                    ? QString::fromStdString(LatLonToLocator(spec_.station, 6))
                                    : spec_.locator;
        QStringList lines;
        if (!spec_.name.isEmpty()) {
            lines << spec_.name;
        }
        lines << locator
              << QStringLiteral("%1, %2").arg(QString::number(spec_.station.lat, 'f', 2),
                                              QString::number(spec_.station.lon, 'f', 2))
              << QStringLiteral("半径 ") + Kilometres(spec_.radiusKm);
        const QFontMetricsF metrics(painter_.font());
        double width = 0;
        for (const QString& line : lines) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        const double pad = metrics.height() * 0.3;
        const QRectF box(pad, pad, width + 2 * pad, metrics.height() * lines.size() + 2 * pad);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(legendBackground);
        painter_.drawRect(box);
        painter_.setPen(labelColour);
        for (int i = 0; i < lines.size(); ++i) {
            painter_.drawText(QPointF(box.left() + pad,
                                      box.top() + pad + metrics.ascent() + i * metrics.height()),
                              lines[i]);
        }
        const QString credit = QStringLiteral("Natural Earth");
        painter_.drawText(QPointF(spec_.side - metrics.horizontalAdvance(credit) - pad,
                                  spec_.side - metrics.descent() - pad),
                          credit);
    }

private:
    // Right of the dot, or left of it where the right runs past the rim; left out where
    // neither fits.
    void placeLabel(const QString& text, QPointF at, double gap) {
        const QFontMetricsF metrics(painter_.font());
        const double width = metrics.horizontalAdvance(text);
        const auto inside = [&](double x) {
            const double dy = std::fabs(at.y() - centre_.y()) + metrics.height() / 2;
            return QLineF(centre_, QPointF(x, centre_.y() + dy)).length() <= radiusPx_ &&
                   QLineF(centre_, QPointF(x, centre_.y() - dy)).length() <= radiusPx_;
        };
        if (inside(at.x() + gap) && inside(at.x() + gap + width)) {
            label(text, at + QPointF(gap, 0), placeLabelColour);
        } else if (inside(at.x() - gap) && inside(at.x() - gap - width)) {
            label(text, at - QPointF(gap + width, 0), placeLabelColour);
        }
    }

    void label(const QString& text, QPointF at, const QColor& colour, bool centred = false) {
        const QFontMetricsF metrics(painter_.font());
        QPointF origin = at + QPointF(0, metrics.ascent() / 2 - metrics.descent() / 2);
        if (centred) {
            origin.rx() -= metrics.horizontalAdvance(text) / 2;
        }
        painter_.setPen(colour);
        painter_.drawText(origin, text);
    }

    QPainter& painter_;
    const StationMapSpec& spec_;
    MapFrame frame_;
    QPointF centre_;
    double radiusPx_;
    QTransform planeToPixels_;
};

} // namespace

const StationMapPalette& MapPalette() {
    static const StationMapPalette palette{QColor(236, 236, 232), QColor(196, 222, 242),
                                           QColor(226, 222, 190)};
    return palette;
}

double DistanceRingStepKm(double radiusKm) {
    constexpr std::array<double, 13> roundSteps{10,  20,   25,   50,   100,  200, 250,
                                                500, 1000, 2000, 2500, 3000, 5000};
    constexpr double mostRings = 6;
    const auto found =
        std::ranges::find_if(roundSteps, [&](double step) { return step >= radiusKm / mostRings; });
    return found == roundSteps.end() ? roundSteps.back() : *found;
}

StationMapImage RenderStationMap(const StationMapSpec& spec) {
    if (const QString refused = CheckSpec(spec); !refused.isEmpty()) {
        return {QImage(), refused};
    }
    const QString folder = spec.dataFolder.isEmpty() ? WorldAtlasFolder() : spec.dataFolder;
    const AtlasLoad load =
        SharedWorldAtlas(QDir(folder).filePath(AtlasFileName(AtlasScaleForRadius(spec.radiusKm))));
    if (!load.atlas) {
        return {QImage(), load.error};
    }
    const auto world = SharedWorld(load.atlas, spec.station, spec.radiusKm);

    QImage image(spec.side, spec.side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    MapDrawing drawing(painter, spec);
    drawing.world(*world);
    drawing.distanceRings();
    drawing.bearingLines();
    drawing.referencePlaces();
    drawing.rimAndStation();
    drawing.legend();
    painter.end();
    return {image, {}};
}

} // namespace quelvo::geo
