#include "win32/map/GdiMapPainter.h"

#include "win32/common/GdiObject.h"
#include "win32/map/GdiplusSceneCanvas.h"
#include "win32/map/SelectedObject.h"

#include <filesystem>
#include <memory>

namespace quelvo::win32 {

namespace {

// Pixel for pixel at the given place.
void DrawAsIs(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap, presenter::PixelPoint at) {
    const INT width = static_cast<INT>(bitmap.GetWidth());
    const INT height = static_cast<INT>(bitmap.GetHeight());
    graphics.DrawImage(&bitmap, Gdiplus::Rect(at.x, at.y, width, height), 0, 0, width, height,
                       Gdiplus::UnitPixel);
}

// A one-pixel cosmetic pen leaves out the line's last pixel; a wide one is geometric with
// round ends reaching half its width past both end points.
HPEN NeedlePen(const presenter::NeedlePaint& needle) {
    const auto colour = static_cast<COLORREF>(needle.colorRef);
    if (needle.width == 1) {
        return CreatePen(PS_SOLID, 1, colour);
    }
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                        static_cast<DWORD>(needle.width), &brush, 0, nullptr);
}

void DrawNeedle(HDC dc, const presenter::NeedlePaint& needle) {
    const GdiObject<HPEN> pen(NeedlePen(needle));
    if (pen.get() == nullptr) {
        return;
    }
    const SelectedObject selected(dc, pen.get());
    MoveToEx(dc, needle.start.x, needle.start.y, nullptr);
    LineTo(dc, needle.end.x, needle.end.y);
}

} // namespace

Gdiplus::Bitmap* GdiMapPainter::picture(const std::string& fileName) {
    return picture_.load(std::filesystem::path(fileName));
}

void GdiMapPainter::draw(HDC dc, presenter::PixelSize client, const presenter::MapPaint& plan,
                         HBRUSH background, Gdiplus::Bitmap* generated,
                         const geo::MapScene* overlay) {
    if (plan.erase) {
        const RECT all{0, 0, client.width, client.height};
        FillRect(dc, &all, background);
    }
    if (!plan.pictureAt) {
        return;
    }
    const presenter::PixelSize drawn = plan.pictureSize;
    {
        Gdiplus::Graphics graphics(dc);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        if (generated == nullptr) {
            DrawAsIs(graphics, picture_.scaled(drawn.width, drawn.height), *plan.pictureAt);
        } else if (static_cast<int>(generated->GetWidth()) == drawn.width &&
                   static_cast<int>(generated->GetHeight()) == drawn.height) {
            DrawAsIs(graphics, *generated, *plan.pictureAt);
        } else {
            // A map of an earlier size, until the one of this size has been drawn.
            const std::unique_ptr<Gdiplus::Bitmap> stretched =
                StretchedCopy(*generated, drawn.width, drawn.height);
            DrawAsIs(graphics, *stretched, *plan.pictureAt);
        }
        if (generated != nullptr && overlay != nullptr && overlay->side > 0) {
            graphics.TranslateTransform(static_cast<Gdiplus::REAL>(plan.pictureAt->x),
                                        static_cast<Gdiplus::REAL>(plan.pictureAt->y));
            graphics.ScaleTransform(static_cast<Gdiplus::REAL>(drawn.width) / overlay->side,
                                    static_cast<Gdiplus::REAL>(drawn.height) / overlay->side);
            DrawScene(graphics, *overlay);
        }
    }
    if (plan.needle) {
        DrawNeedle(dc, *plan.needle);
    }
}

} // namespace quelvo::win32
