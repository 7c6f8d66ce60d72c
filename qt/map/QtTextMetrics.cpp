#include "qt/map/QtTextMetrics.h"

#include "qt/common/ToQString.h"
#include "qt/map/QtSceneCanvas.h"

#include <QFontMetricsF>

namespace quelvo::qt {

geo::TextExtent QtTextMetrics::measure(std::string_view utf8, int fontPixels) const {
    const QFontMetricsF metrics(SceneFont(fontPixels));
    return {metrics.horizontalAdvance(ToQString(utf8)), metrics.height(), metrics.ascent()};
}

} // namespace quelvo::qt
