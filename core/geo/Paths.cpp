#include "geo/Paths.h"

#include "model/Bearing.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <array>
#include <cmath>
#include <numbers>

namespace quelvo::geo {

namespace {

using Vector = std::array<double, 3>;

constexpr double metresPerKm = 1000;
constexpr double degree = std::numbers::pi / 180;

Vector EarthCentred(LatLon place) {
    Vector v{};
    GeographicLib::Geocentric::WGS84().Forward(place.lat, place.lon, 0, v[0], v[1], v[2]);
    return v;
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vector& v) {
    return std::hypot(v[0], v[1], v[2]);
}

// The plane's normal: through the centre and both places, or, when they are the same place or
// antipodes (no single plane), through the centre and the start along the geodesic's bearing.
Vector PlaneNormal(LatLon from, LatLon to, double bearing) {
    const Vector a = EarthCentred(from);
    const Vector n = Cross(a, EarthCentred(to));
    constexpr double parallelLimit = 1e-9;
    if (Length(n) > parallelLimit * Length(a) * Length(a)) {
        return n;
    }
    const double lat = from.lat * degree;
    const double lon = from.lon * degree;
    const Vector east{-std::sin(lon), std::cos(lon), 0};
    const Vector north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon),
                       std::cos(lat)};
    const double s = std::sin(bearing * degree);
    const double c = std::cos(bearing * degree);
    const Vector heading{s * east[0] + c * north[0], s * east[1] + c * north[1],
                         s * east[2] + c * north[2]};
    return Cross(a, heading);
}

// The section of the ellipsoid by a plane through its centre is an ellipse with the equatorial
// radius as one semi-axis; the other lies where the plane climbs highest.
double GreatEllipseKm(const Vector& normal) {
    const auto& earth = GeographicLib::Geodesic::WGS84();
    const double a = earth.EquatorialRadius();
    const double b = a * (1 - earth.Flattening());
    const double sinTilt = std::hypot(normal[0], normal[1]) / Length(normal); // of the plane
    const double cosTilt = std::fabs(normal[2]) / Length(normal);
    const double minor = 1 / std::sqrt(cosTilt * cosTilt / (a * a) + sinTilt * sinTilt / (b * b));
    const double eccentricity = std::sqrt(1 - (minor * minor) / (a * a));
    return 4 * a * std::comp_ellint_2(eccentricity) / metresPerKm;
}

} // namespace

GreatCirclePaths PathsTo(LatLon from, LatLon to) {
    double metres = 0;
    double azi1 = 0;
    double azi2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat, from.lon, to.lat, to.lon, metres, azi1,
                                             azi2);
    GreatCirclePaths paths;
    paths.shortBearing = model::WrappedBearing(azi1);
    paths.shortKm = metres / metresPerKm;
    paths.longBearing = model::WrappedBearing(azi1 + 180);
    paths.longKm = GreatEllipseKm(PlaneNormal(from, to, azi1)) - paths.shortKm;
    return paths;
}

} // namespace quelvo::geo
