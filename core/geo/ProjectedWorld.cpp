#include "geo/ProjectedWorld.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <optional>
#include <thread>

namespace quelvo::geo {

namespace {

constexpr double metresPerKm = 1000;
// The sphere only decides what to skip; what is drawn is projected on the ellipsoid. The
// margins cover the difference between the two.
constexpr double meanEarthRadiusKm = 6371.0088;
constexpr double cullFactor = 1.01;
constexpr double cullMarginKm = 30;
// Detail finer than this (a fraction of the radius, well under a pixel at the usual sizes) is
// not projected; segments longer than that on the plane are split.
constexpr double detailPerRadius = 1.0 / 1500;
constexpr double longestStepPerRadius = 1.0 / 400;
constexpr int deepestSplit = 18;
constexpr double rimArcStep = std::numbers::pi / 90;

struct Span {
    double sine;  // of the angle from the station
    double angle; // radians
};

Span SpanFrom(const UnitVector& station, const UnitVector& d) {
    const double cx = station.y * d.z - station.z * d.y;
    const double cy = station.z * d.x - station.x * d.z;
    const double cz = station.x * d.y - station.y * d.x;
    const double sine = std::hypot(cx, cy, cz);
    return Span{sine, std::atan2(sine, station.x * d.x + station.y * d.y + station.z * d.z)};
}

// How much the plane stretches a short step across the bearing at this distance.
double Stretch(const Span& span) {
    constexpr double most = 1e6;
    if (span.angle < 1e-6) {
        return 1;
    }
    return span.sine * most < span.angle ? most : span.angle / span.sine;
}

double ChordLength(const UnitVector& a, const UnitVector& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

class Projector {
public:
    Projector(const WorldAtlas& atlas, LatLon station, double radiusKm)
        : atlas_(atlas), station_(station), direction_(DirectionOf(station)),
          reachKm_(radiusKm * cullFactor + cullMarginKm), detailKm_(radiusKm * detailPerRadius),
          longestStepKm_(radiusKm * longestStepPerRadius), arcs_(atlas.arcs.size()),
          projection_(GeographicLib::Geodesic::WGS84()) {}

    bool mayShow(const SphericalCap& cap) const {
        return (AngleBetween(direction_, cap.centre) - cap.radius) * meanEarthRadiusKm < reachKm_;
    }

    // Projects the arcs on every core: each worker takes the next arc not yet taken and
    // writes its own slot; nothing else is shared.
    void projectAll(const std::vector<int>& indexes) {
        std::atomic<std::size_t> next{0};
        std::atomic<int> projected{0};
        const auto work = [&] {
            int count = 0;
            for (std::size_t k; (k = next.fetch_add(1)) < indexes.size();) {
                arcs_[indexes[k]] = projectArc(atlas_.arcs[indexes[k]], count);
            }
            projected += count;
        };
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
        {
            std::vector<std::jthread> threads;
            for (unsigned i = 0; i < helpers; ++i) {
                threads.emplace_back(work);
            }
            work();
        }
        projectedPoints_ += projected;
    }

    const std::vector<Point>& arc(int index) {
        std::optional<std::vector<Point>>& kept = arcs_[index];
        if (!kept) {
            kept = projectArc(atlas_.arcs[index], projectedPoints_);
        }
        return *kept;
    }

    int projectedPoints() const { return projectedPoints_; }

private:
    Point project(LatLon place, int& count) const {
        ++count;
        double x = 0;
        double y = 0;
        projection_.Forward(station_.lat, station_.lon, place.lat, place.lon, x, y);
        return Point{x / metresPerKm, y / metresPerKm};
    }

    // The points worth projecting: a point is passed over while the straight line that
    // replaces the run up to it stays within the detail, or, far outside the radius, stays
    // outside the disc.
    std::vector<std::size_t> keptPoints(const AtlasArc& arc, std::vector<Span>& spans) const {
        const std::size_t n = arc.points.size();
        spans.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            spans[i] = SpanFrom(direction_, arc.directions[i]);
        }
        std::vector<std::size_t> kept{0};
        double runKm = 0;
        double nearestKm = spans[0].angle * meanEarthRadiusKm;
        for (std::size_t j = 1; j < n; ++j) {
            const double stepKm = ChordLength(arc.directions[j - 1], arc.directions[j]) *
                                  meanEarthRadiusKm *
                                  std::max(Stretch(spans[j - 1]), Stretch(spans[j]));
            runKm += stepKm;
            nearestKm = std::min(nearestKm, spans[j].angle * meanEarthRadiusKm);
            // Short enough also never to wind round the station, which tells what is inside.
            const double allowedKm =
                nearestKm > reachKm_
                    ? std::max(detailKm_, std::min(2 * (nearestKm - reachKm_), nearestKm))
                    : detailKm_;
            if (runKm > allowedKm && kept.back() != j - 1) {
                kept.push_back(j - 1);
                runKm = stepKm;
                nearestKm = std::min(spans[j - 1].angle, spans[j].angle) * meanEarthRadiusKm;
            }
        }
        if (kept.back() != n - 1) {
            kept.push_back(n - 1);
        }
        return kept;
    }

    std::vector<Point> projectArc(const AtlasArc& arc, int& count) const {
        std::vector<Span> spans;
        const std::vector<std::size_t> kept = keptPoints(arc, spans);
        std::vector<Point> out;
        out.reserve(kept.size());
        out.push_back(project(arc.points[kept[0]], count));
        for (std::size_t k = 1; k < kept.size(); ++k) {
            const std::size_t a = kept[k - 1];
            const std::size_t b = kept[k];
            const Point pb = project(arc.points[b], count);
            const bool near =
                std::min(spans[a].angle, spans[b].angle) * meanEarthRadiusKm < reachKm_;
            if (near) {
                densify(arc.points[a], arc.points[b], out.back(), pb, 0, out, count);
            }
            out.push_back(pb);
        }
        return out;
    }

    // Adds the points between a and b (not b itself), halving along the geodesic until every
    // step on the plane is short.
    void densify(LatLon a, LatLon b, Point pa, Point pb, int depth, std::vector<Point>& out,
                 int& count) const {
        if (std::hypot(pb.x - pa.x, pb.y - pa.y) <= longestStepKm_) {
            return;
        }
        if (depth == deepestSplit) {
            rimArc(pa, pb, out);
            return;
        }
        const auto& earth = GeographicLib::Geodesic::WGS84();
        double metres = 0;
        double azi1 = 0;
        double azi2 = 0;
        earth.Inverse(a.lat, a.lon, b.lat, b.lon, metres, azi1, azi2);
        LatLon middle;
        earth.Direct(a.lat, a.lon, azi1, metres / 2, middle.lat, middle.lon);
        const Point pm = project(middle, count);
        densify(a, middle, pa, pm, depth + 1, out, count);
        out.push_back(pm);
        densify(middle, b, pm, pb, depth + 1, out, count);
    }

    // A step that no halving shortens passes through the antipode, which is the whole rim:
    // follow the rim the short way round.
    static void rimArc(Point pa, Point pb, std::vector<Point>& out) {
        const double from = std::atan2(pa.y, pa.x);
        const double turn = std::remainder(std::atan2(pb.y, pb.x) - from, 2 * std::numbers::pi);
        const double radius = std::max(std::hypot(pa.x, pa.y), std::hypot(pb.x, pb.y));
        const int steps = static_cast<int>(std::fabs(turn) / rimArcStep);
        for (int i = 1; i < steps; ++i) {
            const double angle = from + turn * i / steps;
            out.push_back(Point{radius * std::cos(angle), radius * std::sin(angle)});
        }
    }

    const WorldAtlas& atlas_;
    LatLon station_;
    UnitVector direction_;
    double reachKm_;
    double detailKm_;
    double longestStepKm_;
    std::vector<std::optional<std::vector<Point>>> arcs_;
    GeographicLib::AzimuthalEquidistant projection_;
    int projectedPoints_ = 0;
};

std::vector<Point> RingOnPlane(Projector& projector, const ArcRing& ring) {
    return JoinedRing<Point>(
        ring, [&](int index) -> const std::vector<Point>& { return projector.arc(index); });
}

// How often the ring goes round the station, anticlockwise positive.
int TurnsAroundStation(const std::vector<Point>& ring) {
    double turned = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        turned += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    }
    return static_cast<int>(std::lround(turned / (2 * std::numbers::pi)));
}

// The data keeps the land on the right of its rings (outlines clockwise, holes anticlockwise,
// seen from above), and no land polygon holds both a place and its antipode. So an outline
// that goes round the station anticlockwise has the land on its far side, holding the antipode,
// and a hole going round clockwise keeps the antipode out.
bool HoldsAntipode(const std::vector<int>& turns) {
    return !turns.empty() && turns.front() == 1 &&
           std::ranges::none_of(turns.begin() + 1, turns.end(), [](int t) { return t == -1; });
}

} // namespace

ProjectedWorld ProjectWorld(const WorldAtlas& atlas, LatLon station, double radiusKm) {
    Projector projector(atlas, station, radiusKm);
    std::vector<bool> needed(atlas.arcs.size(), false);
    for (const AtlasPolygon& polygon : atlas.land) {
        if (projector.mayShow(polygon.bounds)) {
            for (const ArcRing& ring : polygon.rings) {
                for (const ArcRef ref : ring) {
                    needed[ArcIndex(ref)] = true;
                }
            }
        }
    }
    for (const int index : atlas.borderArcs) {
        needed[index] = needed[index] || projector.mayShow(atlas.arcs[index].bounds);
    }
    std::vector<int> indexes;
    for (std::size_t i = 0; i < needed.size(); ++i) {
        if (needed[i]) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    projector.projectAll(indexes);

    ProjectedWorld world;
    for (const AtlasPolygon& polygon : atlas.land) {
        if (!projector.mayShow(polygon.bounds)) {
            continue;
        }
        std::vector<int> turns;
        for (const ArcRing& ring : polygon.rings) {
            std::vector<Point> points = RingOnPlane(projector, ring);
            turns.push_back(TurnsAroundStation(points));
            if (!points.empty()) {
                world.land.push_back(std::move(points));
            }
        }
        // Inside out on the plane: the rim turns it right again under the odd-even rule, and
        // two such polygons cancel.
        if (HoldsAntipode(turns)) {
            world.antipodeOnLand = !world.antipodeOnLand;
        }
    }
    for (const int index : atlas.borderArcs) {
        if (!projector.mayShow(atlas.arcs[index].bounds)) {
            continue;
        }
        world.borders.push_back(projector.arc(index));
    }
    world.projectedPoints = projector.projectedPoints();
    return world;
}

} // namespace quelvo::geo
