#include "presenter/map/MapPaint.h"

#include "profile/ProfileKeys.h"

#include <algorithm>

namespace quelvo::presenter {

std::size_t MapSlot(int mapIndex) {
    return mapIndex == 1 || mapIndex == 2 ? static_cast<std::size_t>(mapIndex) : 0;
}

std::string MapFileName(int mapIndex) {
    return "map" + std::to_string(MapSlot(mapIndex) + 1) + ".jpg";
}

MapPaint PlanMapPaint(PixelSize client, std::optional<PixelSize> picture, int mapIndex, int bearing,
                      bool erase, const profile::SettingsReader& settings) {
    MapPaint paint;
    paint.erase = erase;
    if (!picture) {
        return paint;
    }
    const std::optional<MapFit> fit = FitMap(client, *picture);
    if (!fit) {
        return paint;
    }
    paint.pictureAt = PixelPoint{mapLeft, mapTop};
    paint.pictureSize = fit->drawn;
    // A negative width cannot be drawn; like a width of 0 it gives the thinnest line.
    paint.needle = NeedlePaint{MapCentre(fit->drawn), NeedleEnd(*fit, bearing),
                               std::max(1, settings.readInt(profile::keys::needleWidth)),
                               settings.readInt(profile::keys::needleColor[MapSlot(mapIndex)])};
    return paint;
}

} // namespace quelvo::presenter
