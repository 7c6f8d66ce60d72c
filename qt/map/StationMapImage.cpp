#include "ui/map/StationMapImage.h"

#include "ui/common/ToQString.h"
#include "ui/map/QtSceneCanvas.h"
#include "ui/map/QtTextMetrics.h"

namespace quelvo {

StationMapImage RenderStationMap(const geo::StationMapSpec& spec) {
    const QtTextMetrics metrics;
    const geo::StationMapScene drawn = geo::DrawStationMap(spec, metrics);
    if (!drawn.scene) {
        return {QImage(), ToQString(drawn.error)};
    }
    return {PaintScene(*drawn.scene), {}};
}

} // namespace quelvo
