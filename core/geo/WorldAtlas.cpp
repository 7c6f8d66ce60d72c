#include "geo/WorldAtlas.h"

#include "base/Utf8Path.h"
#include "geo/ProgramData.h"
#include "geo/TopologyReader.h"
#include "profile/ProfilePath.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <numbers>
#include <system_error>

namespace quelvo::geo {

namespace {

using Json = nlohmann::json;

constexpr double degree = std::numbers::pi / 180;

// Thrown inside the decoder only, caught at its door: a malformed file is an error text.
struct Malformed {
    std::string what;
};

const Json& ArrayOf(const Json& value, const char* what) {
    if (!value.is_array()) {
        throw Malformed{what};
    }
    return value;
}

// A member of an object, null when it is missing or the value is not an object.
const Json& Member(const Json& object, const char* name) {
    static const Json missing;
    if (!object.is_object()) {
        return missing;
    }
    const auto found = object.find(name);
    return found == object.end() ? missing : *found;
}

double NumberOr0(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

struct Transform {
    bool quantized = false;
    double scale[2] = {1, 1};
    double translate[2] = {0, 0};
};

Transform ReadTransform(const Json& root) {
    Transform t;
    if (!root.contains("transform")) {
        return t;
    }
    const Json& object = root["transform"];
    const Json& scale = ArrayOf(Member(object, "scale"), "transform.scale");
    const Json& translate = ArrayOf(Member(object, "translate"), "transform.translate");
    if (scale.size() != 2 || translate.size() != 2) {
        throw Malformed{"transform"};
    }
    t.quantized = true;
    for (std::size_t i = 0; i < 2; ++i) {
        t.scale[i] = NumberOr0(scale[i]);
        t.translate[i] = NumberOr0(translate[i]);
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

// Quantized arcs are delta-encoded integers; others are plain positions. The reader left
// each position as the file has it, x in lon and y in lat.
std::vector<AtlasArc> DecodeArcs(TopologyText& text) {
    const Transform transform = ReadTransform(text.members);
    if (!text.arcsRead) {
        throw Malformed{"arcs"};
    }
    if (!text.arcsError.empty()) {
        throw Malformed{text.arcsError};
    }
    std::vector<AtlasArc> arcs = std::move(text.arcs);
    for (AtlasArc& arc : arcs) {
        double x = 0;
        double y = 0;
        arc.directions.reserve(arc.points.size());
        for (LatLon& point : arc.points) {
            if (transform.quantized) {
                x += point.lon;
                y += point.lat;
            } else {
                x = point.lon;
                y = point.lat;
            }
            point = LatLon{y * transform.scale[1] + transform.translate[1],
                           x * transform.scale[0] + transform.translate[0]};
            if (!(std::fabs(point.lat) <= 90 && std::fabs(point.lon) <= 180)) {
                throw Malformed{"arcs[][] (out of range)"};
            }
            arc.directions.push_back(DirectionOf(point));
        }
        arc.bounds = CapAround(arc.directions);
    }
    return arcs;
}

ArcRing ReadRing(const Json& value, std::size_t arcCount) {
    ArcRing ring;
    for (const Json& refValue : ArrayOf(value, "ring")) {
        if (!refValue.is_number_integer()) {
            throw Malformed{"arc reference"};
        }
        const auto ref = refValue.get<std::int64_t>();
        const std::int64_t index = ref >= 0 ? ref : ~ref;
        if (static_cast<std::uint64_t>(index) >= arcCount) {
            throw Malformed{"arc reference"};
        }
        ring.push_back(static_cast<ArcRef>(ref));
    }
    return ring;
}

// Polygons of one geometry object: Polygon, MultiPolygon or a collection of them.
void ReadPolygons(const Json& geometry, std::size_t arcCount,
                  std::vector<std::vector<ArcRing>>& out) {
    const Json& typeValue = Member(geometry, "type");
    const std::string type = typeValue.is_string() ? typeValue.get<std::string>() : std::string();
    const Json& arcs = Member(geometry, "arcs");
    const auto readPolygon = [&](const Json& polygon) {
        std::vector<ArcRing> rings;
        for (const Json& ring : ArrayOf(polygon, "polygon")) {
            rings.push_back(ReadRing(ring, arcCount));
        }
        if (!rings.empty()) {
            out.push_back(std::move(rings));
        }
    };
    if (type == "GeometryCollection") {
        for (const Json& member : ArrayOf(Member(geometry, "geometries"), "geometries")) {
            ReadPolygons(member, arcCount, out);
        }
    } else if (type == "Polygon") {
        readPolygon(arcs);
    } else if (type == "MultiPolygon") {
        for (const Json& polygon : ArrayOf(arcs, "multipolygon")) {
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
std::vector<int> SharedArcs(const Json& countries, std::size_t arcCount) {
    std::vector<int> countriesOfArc(arcCount, 0);
    const Json& members = Member(countries, "geometries");
    if (!members.is_array()) {
        return {};
    }
    for (const Json& member : members) {
        std::vector<std::vector<ArcRing>> polygons;
        ReadPolygons(member, arcCount, polygons);
        std::vector<int> used;
        for (const auto& polygon : polygons) {
            for (const ArcRing& ring : polygon) {
                for (const ArcRef ref : ring) {
                    used.push_back(ArcIndex(ref));
                }
            }
        }
        std::ranges::sort(used);
        used.erase(std::unique(used.begin(), used.end()), used.end());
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

WorldAtlas Decode(TopologyText& text) {
    const Json& type = Member(text.members, "type");
    if (!type.is_string() || type.get<std::string>() != "Topology") {
        throw Malformed{"type"};
    }
    WorldAtlas atlas;
    atlas.arcs = DecodeArcs(text);
    const Json& objects = Member(text.members, "objects");
    if (!Member(objects, "land").is_object()) {
        throw Malformed{"objects.land"};
    }
    std::vector<std::vector<ArcRing>> land;
    ReadPolygons(Member(objects, "land"), atlas.arcs.size(), land);
    for (auto& rings : land) {
        const SphericalCap bounds = CapOfPolygon(atlas.arcs, rings);
        atlas.land.push_back(AtlasPolygon{std::move(rings), bounds});
    }
    atlas.borderArcs = SharedArcs(Member(objects, "countries"), atlas.arcs.size());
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

std::string AtlasFileName(AtlasScale scale) {
    return scale == AtlasScale::Large ? "countries-10m.json" : "countries-50m.json";
}

std::filesystem::path WorldAtlasFolder() {
    return WorldAtlasFolder(profile::CurrentExecutablePath());
}

std::filesystem::path WorldAtlasFolder(const std::filesystem::path& executable) {
    return ProgramDataPath(executable, "world-atlas");
}

AtlasLoad DecodeWorldAtlas(std::string_view json, std::string_view name) {
    TopologyText text = ReadTopology(json);
    if (!text.syntaxError.empty()) {
        return {nullptr, text::FormatText(text::TextId::mapDataBroken, name, text.syntaxError)};
    }
    try {
        return {std::make_shared<const WorldAtlas>(Decode(text)), {}};
    } catch (const Malformed& malformed) {
        return {nullptr, text::FormatText(text::TextId::mapDataWrongShape, name, malformed.what)};
    }
}

AtlasLoad LoadWorldAtlas(const std::filesystem::path& path) {
    const std::string name = base::Utf8Path(path);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return {nullptr, text::FormatText(text::TextId::mapDataMissing, name)};
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    if (file) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file && !file.eof()) {
        const std::string why = std::generic_category().message(errno);
        return {nullptr, text::FormatText(text::TextId::mapDataUnreadable, name, why)};
    }
    return DecodeWorldAtlas(bytes, name);
}

AtlasLoad SharedWorldAtlas(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const WorldAtlas>> decoded;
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
