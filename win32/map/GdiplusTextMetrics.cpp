#include "win32/map/GdiplusTextMetrics.h"

#include "base/WideText.h"
#include "win32/map/GdiplusSceneCanvas.h"

#include <memory>

namespace quelvo::win32 {

geo::TextExtent GdiplusTextMetrics::measure(std::string_view utf8, int fontPixels) const {
    const std::unique_ptr<Gdiplus::Font> font = SceneFont(fontPixels);
    // A graphics of its own on each call: measuring runs on the render worker too.
    Gdiplus::Bitmap scratch(1, 1, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(&scratch);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    // The advance of the whole text, spaces at its end included.
    format.SetFormatFlags(format.GetFormatFlags() |
                          Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    const std::wstring text = base::WideFromUtf8(utf8);
    Gdiplus::RectF box;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), font.get(),
                           Gdiplus::PointF(0, 0), &format, &box);
    return {text.empty() ? 0.0 : box.Width, FontHeight(*font), FontAscent(*font)};
}

} // namespace quelvo::win32
