#include "win32/plot/ChartPng.h"

#include "win32/plot/ChartPainter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quelvo::win32 {

namespace {

std::optional<CLSID> PngEncoder() {
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) {
        return std::nullopt;
    }
    // The encoders' descriptions follow the array in the same block.
    std::vector<BYTE> block(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) {
        return std::nullopt;
    }
    for (UINT index = 0; index < count; ++index) {
        if (std::wstring_view(encoders[index].MimeType) == L"image/png") {
            return encoders[index].Clsid;
        }
    }
    return std::nullopt;
}

} // namespace

bool SaveChartPng(const std::filesystem::path& path, HFONT font,
                  const presenter::CalibrationPlotModel& model, int liveAd, int width, int height) {
    const std::optional<CLSID> encoder = PngEncoder();
    if (!encoder || width <= 0 || height <= 0) {
        return false;
    }
    Gdiplus::Bitmap picture(width, height, PixelFormat32bppARGB);
    if (picture.GetLastStatus() != Gdiplus::Ok) {
        return false;
    }
    {
        Gdiplus::Graphics graphics(&picture);
        PaintChart(graphics, font, model, liveAd, width, height);
    }
    return picture.Save(path.c_str(), &*encoder, nullptr) == Gdiplus::Ok;
}

} // namespace quelvo::win32
