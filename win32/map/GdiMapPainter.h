#pragma once
// Draws the main window's map view as its presenter planned it: the background when told, the
// map picture scaled into its rectangle with GDI+, and the needle with the platform's own GDI
// pen. The window calls it from WM_PAINT; the map files' pictures are kept here.

#include "presenter/map/MapPaint.h"
#include "win32/map/GdiplusHeaders.h"
#include "win32/map/GdiplusMapPicture.h"

#include <string>

namespace quelvo::win32 {

class GdiMapPainter {
public:
    // The picture of a map file at its natural (pixel) size; nothing when the file is missing
    // or is not a picture.
    Gdiplus::Bitmap* picture(const std::string& fileName);

    // Paints plan into a client area of the given size. Without plan.erase the picture is
    // drawn over what is there. generated, when given, is drawn instead of the map file's
    // picture: as it is when it already has the drawn size, else stretched; overlay, when
    // given, is drawn over it, scaled to its drawn size.
    void draw(HDC dc, presenter::PixelSize client, const presenter::MapPaint& plan,
              HBRUSH background, Gdiplus::Bitmap* generated = nullptr,
              const geo::MapScene* overlay = nullptr);

private:
    GdiplusMapPicture picture_;
};

} // namespace quelvo::win32
