#pragma once
// The station map drawn as a GDI+ bitmap, kept by the core's map queue until the window
// paints it.

#include "geo/StationMap.h"
#include "presenter/map/StationMapQueue.h"
#include "win32/map/GdiplusHeaders.h"

#include <memory>

namespace quelvo::win32 {

class GdiplusDrawnMap final : public presenter::DrawnMap {
public:
    explicit GdiplusDrawnMap(std::unique_ptr<Gdiplus::Bitmap> bitmap)
        : bitmap_(std::move(bitmap)) {}
    Gdiplus::Bitmap& bitmap() const { return *bitmap_; }

    // Any thread: the queue's render function.
    static presenter::RenderResult render(const geo::StationMapSpec& spec);

private:
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
};

// The bitmap of a map the queue handed back, nothing for none.
Gdiplus::Bitmap* BitmapOf(const presenter::DrawnMap* map);

} // namespace quelvo::win32
