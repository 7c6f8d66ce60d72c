#include "geo/WorldAtlas.h"

namespace quelvo::geo {

AtlasScale AtlasScaleForRadius(double radiusKm) {
    constexpr double largeScaleBelowKm = 3000;
    return radiusKm < largeScaleBelowKm ? AtlasScale::Large : AtlasScale::Medium;
}

QString AtlasFileName(AtlasScale scale) {
    return scale == AtlasScale::Large ? QStringLiteral("countries-10m.json")
                                      : QStringLiteral("countries-50m.json");
}

QString WorldAtlasFolder() {
    return {};
}

AtlasLoad LoadWorldAtlas(const QString& path) {
    return {nullptr, path};
}

AtlasLoad SharedWorldAtlas(const QString& path) {
    return LoadWorldAtlas(path);
}

} // namespace quelvo::geo
