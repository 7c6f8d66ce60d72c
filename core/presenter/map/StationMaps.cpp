#include "presenter/map/StationMaps.h"

#include "astro/GreyLineScene.h"
#include "presenter/map/MapPaint.h"
#include "station/PathText.h"

#include <cstddef>
#include <utility>

namespace quelvo::presenter {

namespace {

geo::StationMapSpec SpecOf(const MapRequest& request) {
    geo::StationMapSpec spec;
    spec.station = {request.latitude, request.longitude};
    spec.name = request.name;
    spec.locator = request.locator;
    spec.radiusKm = request.radiusKm;
    spec.side = request.size;
    spec.dataFolder = request.dataFolder;
    return spec;
}

} // namespace

StationMaps::StationMaps(RenderFunction render, base::Dispatcher& windowThread, Handlers handlers)
    : queue_([render =
                  std::move(render)](const MapRequest& request) { return render(SpecOf(request)); },
             windowThread,
             {[ready = std::move(handlers.mapReady)](int) { ready(); },
              [failed = std::move(handlers.mapFailed)](int, const std::string& message) {
                  failed(message);
              }}) {}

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

std::optional<geo::StationMapSpec> StationMaps::specFor(int mapIndex, int side) const {
    const std::optional<MapRequest> request = requestFor(static_cast<int>(MapSlot(mapIndex)), side);
    if (!request) {
        return std::nullopt;
    }
    return SpecOf(*request);
}

const DrawnMap* StationMaps::mapToShow(int mapIndex, PixelSize client) {
    shownFrame_.reset();
    overlayShown_ = false;
    const int side = SquareMapSide(client);
    const int slot = static_cast<int>(MapSlot(mapIndex));
    const std::optional<MapRequest> request = requestFor(slot, side);
    if (!request) {
        return nullptr;
    }
    const DrawnMap* map = queue_.mapFor(slot, *request);
    if (map != nullptr) {
        shownFrame_ = geo::MapFrame{place_->place, static_cast<double>(request->radiusKm), side};
        shownSlot_ = slot;
        shownRequest_ = *request;
        showOverlay(slot, queue_.isReady(slot, *request));
    }
    return map;
}

void StationMaps::showOverlay(int slot, bool mapReady) {
    if (!settings_.maps.at(static_cast<std::size_t>(slot)).greyLine) {
        return;
    }
    if (!overlayTime_) {
        overlayTime_ = wallClock_();
    }
    // While the window is resized, a map of an earlier size shows stretched: so does its grey
    // line, until the map of the new size is drawn, rather than be made again at every paint.
    const bool samePlace = overlayFrame_ && overlayFrame_->station == shownFrame_->station &&
                           overlayFrame_->radiusKm == shownFrame_->radiusKm;
    const bool keepStretched = samePlace && !mapReady;
    if (!overlay_ || (overlayFrame_ != shownFrame_ && !keepStretched)) {
        overlay_ = astro::GreyLineScene(*shownFrame_, *overlayTime_);
        overlayFrame_ = shownFrame_;
    }
    overlayShown_ = true;
}

bool StationMaps::renewOverlay() {
    overlayTime_ = wallClock_();
    overlay_.reset();
    if (!overlayShown_) {
        return false;
    }
    showOverlay(shownSlot_, isShownMapReady());
    return true;
}

bool StationMaps::isShownMapReady() const {
    return shownFrame_ && queue_.isReady(shownSlot_, shownRequest_);
}

std::string StationMaps::placeText(PixelPoint client) const {
    if (!shownFrame_) {
        return {};
    }
    const geo::MapPixel pixel{static_cast<double>(client.x - mapLeft),
                              static_cast<double>(client.y - mapTop)};
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= shownFrame_->side ||
        pixel.y >= shownFrame_->side) {
        return {};
    }
    const std::optional<geo::PixelPlace> under = geo::PlaceAtPixel(*shownFrame_, pixel);
    if (!under) {
        return {};
    }
    return station::PointerText(*under);
}

} // namespace quelvo::presenter
