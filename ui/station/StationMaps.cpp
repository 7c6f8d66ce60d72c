#include "ui/station/StationMaps.h"

#include "base/Utf8Path.h"
#include "geo/StationMap.h"
#include "presenter/MapPaint.h"
#include "station/PathText.h"
#include "ui/common/ToQString.h"
#include "ui/map/MapPainter.h"
#include "ui/map/StationMapImage.h"

#include <QPoint>
#include <cstddef>

namespace quelvo::ui {

namespace {

// On the render queue's worker.
RenderResult Render(const MapRequest& request) {
    geo::StationMapSpec spec;
    spec.station = {request.latitude, request.longitude};
    spec.name = request.name;
    spec.locator = request.locator;
    spec.radiusKm = request.radiusKm;
    spec.side = request.size;
    spec.dataFolder = PathFromUtf8(request.dataFolder.toStdString());
    StationMapImage map = RenderStationMap(spec);
    return RenderResult{std::move(map.image), map.error};
}

} // namespace

StationMaps::StationMaps(QObject* parent) : QObject(parent), queue_(Render) {
    connect(&queue_, &MapRenderQueue::mapReady, this, &StationMaps::mapReady);
    connect(&queue_, &MapRenderQueue::mapFailed, this,
            [this](int, const QString& message) { emit mapFailed(message); });
}

void StationMaps::setSettings(const station::StationSettings& settings) {
    settings_ = settings;
    place_ = station::FindStationPlace(settings_);
}

std::optional<MapRequest> StationMaps::requestFor(int slot, int side) const {
    const station::GeneratedMapSettings& map = settings_.maps.at(static_cast<std::size_t>(slot));
    if (!map.generate || !place_ || side <= 0) {
        return std::nullopt;
    }
    return MapRequest{place_->place.lat, place_->place.lon, map.radiusKm, side,
                      settings_.name,    place_->locator,   dataFolder_};
}

const QImage* StationMaps::mapToShow(int mapIndex, QSize client) {
    shownFrame_.reset();
    const MapBox box = mapBox({client.width(), client.height()});
    const int side = std::min(box.width, box.height);
    const int slot = static_cast<int>(presenter::mapSlot(mapIndex));
    const std::optional<MapRequest> request = requestFor(slot, side);
    if (!request) {
        return nullptr;
    }
    const QImage* map = queue_.mapFor(slot, *request);
    if (map != nullptr) {
        shownFrame_ = geo::MapFrame{place_->place, static_cast<double>(request->radiusKm), side};
        shownSlot_ = slot;
        shownRequest_ = *request;
    }
    return map;
}

bool StationMaps::isShownMapReady() const {
    return shownFrame_ && queue_.isReady(shownSlot_, shownRequest_);
}

QString StationMaps::placeText(QPoint client) const {
    if (!shownFrame_) {
        return {};
    }
    const geo::MapPixel pixel{static_cast<double>(client.x() - mapLeft),
                              static_cast<double>(client.y() - mapTop)};
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= shownFrame_->side ||
        pixel.y >= shownFrame_->side) {
        return {};
    }
    const std::optional<geo::PixelPlace> under = geo::PlaceAtPixel(*shownFrame_, pixel);
    if (!under) {
        return {};
    }
    return ToQString(station::PointerText(*under));
}

} // namespace quelvo::ui
