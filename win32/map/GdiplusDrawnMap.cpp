#include "win32/map/GdiplusDrawnMap.h"

#include "text/Texts.h"
#include "win32/map/GdiplusSceneCanvas.h"
#include "win32/map/GdiplusTextMetrics.h"

namespace quelvo::win32 {

presenter::RenderResult GdiplusDrawnMap::render(const geo::StationMapSpec& spec) {
    const GdiplusTextMetrics metrics;
    const geo::StationMapScene drawn = geo::DrawStationMap(spec, metrics);
    if (!drawn.scene) {
        return {nullptr, drawn.error};
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap = PaintScene(*drawn.scene);
    if (!bitmap) {
        return {nullptr, std::string(text::Text(text::TextId::mapBitmapFailed))};
    }
    return {std::make_shared<GdiplusDrawnMap>(std::move(bitmap)), {}};
}

Gdiplus::Bitmap* BitmapOf(const presenter::DrawnMap* map) {
    // Only this shell's render function fills the queue.
    return map == nullptr ? nullptr : &static_cast<const GdiplusDrawnMap*>(map)->bitmap();
}

} // namespace quelvo::win32
