#include "geo/WorldAtlas.h"

#include "profile/ProfilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>

namespace quelvo::geo {

namespace {

constexpr double degree = std::numbers::pi / 180;

// Thrown inside the decoder only, caught at its door: a malformed file is an error text.
struct Malformed {
    QString what;
};

QJsonArray ArrayOf(const QJsonValue& value, const char* what) {
    if (!value.isArray()) {
        throw Malformed{QString::fromUtf8(what)};
    }
    return value.toArray();
}

struct Transform {
    bool quantized = false;
    double scale[2] = {1, 1};
    double translate[2] = {0, 0};
};

Transform ReadTransform(const QJsonObject& root) {
    Transform t;
    if (!root.contains(QStringLiteral("transform"))) {
        return t;
    }
    const QJsonObject object = root.value(QStringLiteral("transform")).toObject();
    const QJsonArray scale = ArrayOf(object.value(QStringLiteral("scale")), "transform.scale");
    const QJsonArray translate =
        ArrayOf(object.value(QStringLiteral("translate")), "transform.translate");
    if (scale.size() != 2 || translate.size() != 2) {
        throw Malformed{QStringLiteral("transform")};
    }
    t.quantized = true;
    for (int i = 0; i < 2; ++i) {
        t.scale[i] = scale[i].toDouble();
        t.translate[i] = translate[i].toDouble();
    }
    return t;
}

SphericalCap CapAround(const std::vector<UnitVector>& directions) {
    UnitVector sum;
    for (const UnitVector& d : directions) {
        sum.x += d.x;
        sum.y += d.y;
        sum.z += d.z;
    }
    const double length = std::hypot(sum.x, sum.y, sum.z);
    SphericalCap cap;
    cap.centre = length > 0 ? UnitVector{sum.x / length, sum.y / length, sum.z / length}
                            : UnitVector{0, 0, 1};
    for (const UnitVector& d : directions) {
        cap.radius = std::max(cap.radius, AngleBetween(cap.centre, d));
    }
    return cap;
}

// Quantized arcs are delta-encoded integers; others are plain positions.
std::vector<AtlasArc> ReadArcs(const QJsonObject& root) {
    const Transform transform = ReadTransform(root);
    const QJsonArray arcs = ArrayOf(root.value(QStringLiteral("arcs")), "arcs");
    std::vector<AtlasArc> decoded;
    decoded.reserve(arcs.size());
    for (const QJsonValue& arcValue : arcs) {
        const QJsonArray positions = ArrayOf(arcValue, "arcs[]");
        if (positions.isEmpty()) {
            throw Malformed{QStringLiteral("arcs[] (empty)")};
        }
        AtlasArc arc;
        arc.points.reserve(positions.size());
        double x = 0;
        double y = 0;
        for (const QJsonValue& positionValue : positions) {
            const QJsonArray position = ArrayOf(positionValue, "arcs[][]");
            if (position.size() < 2) {
                throw Malformed{QStringLiteral("arcs[][]")};
            }
            if (transform.quantized) {
                x += position[0].toDouble();
                y += position[1].toDouble();
            } else {
                x = position[0].toDouble();
                y = position[1].toDouble();
            }
            const LatLon point{y * transform.scale[1] + transform.translate[1],
                               x * transform.scale[0] + transform.translate[0]};
            if (!(std::fabs(point.lat) <= 90 && std::fabs(point.lon) <= 180)) {
                throw Malformed{QStringLiteral("arcs[][] (out of range)")};
            }
            arc.points.push_back(point);
            arc.directions.push_back(DirectionOf(point));
        }
        arc.bounds = CapAround(arc.directions);
        decoded.push_back(std::move(arc));
    }
    return decoded;
}

ArcRing ReadRing(const QJsonValue& value, std::size_t arcCount) {
    ArcRing ring;
    for (const QJsonValue& refValue : ArrayOf(value, "ring")) {
        const ArcRef ref = refValue.toInt();
        if (!refValue.isDouble() || static_cast<std::size_t>(ArcIndex(ref)) >= arcCount) {
            throw Malformed{QStringLiteral("arc reference")};
        }
        ring.push_back(ref);
    }
    return ring;
}

// Polygons of one geometry object: Polygon, MultiPolygon or a collection of them.
void ReadPolygons(const QJsonObject& geometry, std::size_t arcCount,
                  std::vector<std::vector<ArcRing>>& out) {
    const QString type = geometry.value(QStringLiteral("type")).toString();
    const QJsonValue arcs = geometry.value(QStringLiteral("arcs"));
    const auto readPolygon = [&](const QJsonValue& polygon) {
        std::vector<ArcRing> rings;
        for (const QJsonValue& ring : ArrayOf(polygon, "polygon")) {
            rings.push_back(ReadRing(ring, arcCount));
        }
        if (!rings.empty()) {
            out.push_back(std::move(rings));
        }
    };
    if (type == QLatin1String("GeometryCollection")) {
        for (const QJsonValue& member :
             ArrayOf(geometry.value(QStringLiteral("geometries")), "geometries")) {
            ReadPolygons(member.toObject(), arcCount, out);
        }
    } else if (type == QLatin1String("Polygon")) {
        readPolygon(arcs);
    } else if (type == QLatin1String("MultiPolygon")) {
        for (const QJsonValue& polygon : ArrayOf(arcs, "multipolygon")) {
            readPolygon(polygon);
        }
    }
    // Points, lines and null geometries have no area: nothing to fill.
}

SphericalCap CapOfPolygon(const std::vector<AtlasArc>& arcs, const std::vector<ArcRing>& rings) {
    std::vector<UnitVector> directions;
    for (const ArcRing& ring : rings) {
        for (const ArcRef ref : ring) {
            const auto& d = arcs[ArcIndex(ref)].directions;
            directions.insert(directions.end(), d.begin(), d.end());
        }
    }
    return CapAround(directions);
}

// A border is an arc that two countries share; a coast belongs to one.
std::vector<int> SharedArcs(const QJsonObject& countries, std::size_t arcCount) {
    std::vector<int> countriesOfArc(arcCount, 0);
    const QJsonValue members = countries.value(QStringLiteral("geometries"));
    if (!members.isArray()) {
        return {};
    }
    for (const QJsonValue& member : members.toArray()) {
        std::vector<std::vector<ArcRing>> polygons;
        ReadPolygons(member.toObject(), arcCount, polygons);
        std::vector<int> used;
        for (const auto& polygon : polygons) {
            for (const ArcRing& ring : polygon) {
                for (const ArcRef ref : ring) {
                    used.push_back(ArcIndex(ref));
                }
            }
        }
        std::ranges::sort(used);
        const auto [first, last] = std::ranges::unique(used);
        used.erase(first, last);
        for (const int index : used) {
            ++countriesOfArc[index];
        }
    }
    std::vector<int> shared;
    for (std::size_t i = 0; i < arcCount; ++i) {
        if (countriesOfArc[i] >= 2) {
            shared.push_back(static_cast<int>(i));
        }
    }
    return shared;
}

WorldAtlas Decode(const QJsonObject& root) {
    if (root.value(QStringLiteral("type")).toString() != QLatin1String("Topology")) {
        throw Malformed{QStringLiteral("type")};
    }
    WorldAtlas atlas;
    atlas.arcs = ReadArcs(root);
    const QJsonObject objects = root.value(QStringLiteral("objects")).toObject();
    if (!objects.value(QStringLiteral("land")).isObject()) {
        throw Malformed{QStringLiteral("objects.land")};
    }
    std::vector<std::vector<ArcRing>> land;
    ReadPolygons(objects.value(QStringLiteral("land")).toObject(), atlas.arcs.size(), land);
    for (auto& rings : land) {
        const SphericalCap bounds = CapOfPolygon(atlas.arcs, rings);
        atlas.land.push_back(AtlasPolygon{std::move(rings), bounds});
    }
    atlas.borderArcs =
        SharedArcs(objects.value(QStringLiteral("countries")).toObject(), atlas.arcs.size());
    return atlas;
}

} // namespace

UnitVector DirectionOf(LatLon place) {
    const double lat = place.lat * degree;
    const double lon = place.lon * degree;
    return UnitVector{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double AngleBetween(const UnitVector& a, const UnitVector& b) {
    // atan2 of the cross and dot products stays exact for small and near-antipodal angles.
    const double cx = a.y * b.z - a.z * b.y;
    const double cy = a.z * b.x - a.x * b.z;
    const double cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::hypot(cx, cy, cz), a.x * b.x + a.y * b.y + a.z * b.z);
}

std::vector<LatLon> RingPoints(const WorldAtlas& atlas, const ArcRing& ring) {
    return JoinedRing<LatLon>(
        ring, [&](int index) -> const std::vector<LatLon>& { return atlas.arcs[index].points; });
}

AtlasScale AtlasScaleForRadius(double radiusKm) {
    constexpr double largeScaleBelowKm = 3000;
    return radiusKm < largeScaleBelowKm ? AtlasScale::Large : AtlasScale::Medium;
}

QString AtlasFileName(AtlasScale scale) {
    return scale == AtlasScale::Large ? QStringLiteral("countries-10m.json")
                                      : QStringLiteral("countries-50m.json");
}

QString WorldAtlasFolder() {
    const QDir exe(QCoreApplication::applicationDirPath());
    const QString buildTree = QDir::cleanPath(exe.filePath(QStringLiteral("../data/world-atlas")));
    const std::filesystem::path installed = InstalledDataFolder(CurrentExecutablePath());
    if (!QFileInfo(buildTree).isDir() && !installed.empty()) {
        return QString::fromStdString((installed / "world-atlas").string());
    }
    return buildTree;
}

AtlasLoad LoadWorldAtlas(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {nullptr, QStringLiteral("地図データがありません: %1").arg(path)};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {nullptr,
                QStringLiteral("地図データを読めません: %1 (%2)").arg(path, file.errorString())};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return {nullptr, QStringLiteral("地図データが壊れています: %1 (%2)")
                             .arg(path, parseError.errorString())};
    }
    try {
        return {std::make_shared<const WorldAtlas>(Decode(document.object())), {}};
    } catch (const Malformed& malformed) {
        return {nullptr,
                QStringLiteral("地図データの形が違います: %1 (%2)").arg(path, malformed.what)};
    }
}

AtlasLoad SharedWorldAtlas(const QString& path) {
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const WorldAtlas>> decoded;
    const std::lock_guard lock(mutex);
    if (const auto found = decoded.find(path); found != decoded.end()) {
        return {found->second, {}};
    }
    AtlasLoad load = LoadWorldAtlas(path);
    if (load.atlas) {
        decoded.emplace(path, load.atlas);
    }
    return load;
}

} // namespace quelvo::geo
