#include "qt/map/StationMapImage.h"

#include "qt/common/ToQString.h"
#include "qt/map/QtSceneCanvas.h"
#include "qt/map/QtTextMetrics.h"

namespace quelvo::qt {

StationMapImage RenderStationMap(const geo::StationMapSpec& spec) {
    const QtTextMetrics metrics;
    const geo::StationMapScene drawn = geo::DrawStationMap(spec, metrics);
    if (!drawn.scene) {
        return {QImage(), ToQString(drawn.error)};
    }
    return {PaintScene(*drawn.scene), {}};
}

} // namespace quelvo::qt
