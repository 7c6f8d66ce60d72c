#pragma once
// The station map as a picture: the core's scene measured and drawn with Qt. Any thread.

#include "geo/StationMap.h"

#include <QImage>
#include <QString>

namespace quelvo::qt {

struct StationMapImage {
    QImage image; // null on failure
    QString error;
};

StationMapImage RenderStationMap(const geo::StationMapSpec& spec);

} // namespace quelvo::qt
