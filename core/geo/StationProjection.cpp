#include "geo/StationProjection.h"

#include "model/Bearing.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <numbers>

namespace quelvo::geo {

namespace {

constexpr double metresPerKm = 1000;
// A point of the plane maps back to a place only when the geodesic back to it is as long as
// the point is far: beyond the antipode it is shorter.
constexpr double roundTripKm = 0.001;

const GeographicLib::AzimuthalEquidistant& Projection() {
    static const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    return projection;
}

} // namespace

PlanePoint ProjectFromStation(LatLon station, LatLon place) {
    double x = 0;
    double y = 0;
    Projection().Forward(station.lat, station.lon, place.lat, place.lon, x, y);
    return PlanePoint{x / metresPerKm, y / metresPerKm};
}

std::optional<LatLon> PlaceOnPlane(LatLon station, PlanePoint point) {
    LatLon place;
    Projection().Reverse(station.lat, station.lon, point.eastKm * metresPerKm,
                         point.northKm * metresPerKm, place.lat, place.lon);
    const PlanePoint back = ProjectFromStation(station, place);
    const double far = std::hypot(point.eastKm, point.northKm);
    if (std::hypot(back.eastKm, back.northKm) < far - roundTripKm) {
        return std::nullopt;
    }
    return place;
}

double MapFrame::kmPerPixel() const {
    return side > 0 ? radiusKm / (side / 2.0) : 0;
}

double MapFrame::centre() const {
    return side / 2;
}

MapPixel PixelOfPlane(const MapFrame& frame, PlanePoint point) {
    const double perKm = 1 / frame.kmPerPixel();
    return MapPixel{frame.centre() + point.eastKm * perKm, frame.centre() - point.northKm * perKm};
}

PlanePoint PlaneOfPixel(const MapFrame& frame, MapPixel pixel) {
    const double km = frame.kmPerPixel();
    return PlanePoint{(pixel.x - frame.centre()) * km, (frame.centre() - pixel.y) * km};
}

MapPixel PixelOfPlace(const MapFrame& frame, LatLon place) {
    return PixelOfPlane(frame, ProjectFromStation(frame.station, place));
}

std::optional<PixelPlace> PlaceAtPixel(const MapFrame& frame, MapPixel pixel) {
    const PlanePoint point = PlaneOfPixel(frame, pixel);
    const auto place = PlaceOnPlane(frame.station, point);
    if (!place) {
        return std::nullopt;
    }
    PixelPlace under;
    under.place = *place;
    under.distanceKm = std::hypot(point.eastKm, point.northKm);
    // The projection's direction from the centre is the geodesic's bearing at the station.
    const double bearing = std::atan2(point.eastKm, point.northKm) * 180 / std::numbers::pi;
    under.bearing = model::WrappedBearing(bearing);
    under.insideRadius = under.distanceKm <= frame.radiusKm;
    return under;
}

} // namespace quelvo::geo
