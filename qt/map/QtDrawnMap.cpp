#include "qt/map/QtDrawnMap.h"

#include "qt/map/StationMapImage.h"

namespace quelvo::qt {

presenter::RenderResult QtDrawnMap::render(const geo::StationMapSpec& spec) {
    StationMapImage map = RenderStationMap(spec);
    if (map.image.isNull()) {
        return {nullptr, map.error.toStdString()};
    }
    return {std::make_shared<QtDrawnMap>(std::move(map.image)), {}};
}

const QImage* ImageOf(const presenter::DrawnMap* map) {
    // Only this shell's render function fills the queue.
    return map == nullptr ? nullptr : &static_cast<const QtDrawnMap*>(map)->image();
}

} // namespace quelvo::qt
