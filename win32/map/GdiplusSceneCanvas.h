#pragma once
// The station map's scene drawn with GDI+: every fill and stroke antialiased, areas under the
// odd-even rule, labels in the scene font. Any thread.

#include "geo/MapScene.h"
#include "win32/map/GdiplusHeaders.h"

#include <memory>

namespace quelvo::win32 {

// The labels' font: the system's message font at this pixel size, the first family GDI+
// has where it lacks that face.
std::unique_ptr<Gdiplus::Font> SceneFont(int pixels);

// Pixels from a line's top to its baseline, and from its top to its bottom (ascent and
// descent), of a font sized in pixels.
double FontAscent(const Gdiplus::Font& font);
double FontHeight(const Gdiplus::Font& font);

// The scene on a square bitmap of its side; nothing when GDI+ could not make the bitmap.
std::unique_ptr<Gdiplus::Bitmap> PaintScene(const geo::MapScene& scene);

// The scene's operations drawn with graphics under its transform; its state is kept.
void DrawScene(Gdiplus::Graphics& graphics, const geo::MapScene& scene);

} // namespace quelvo::win32
