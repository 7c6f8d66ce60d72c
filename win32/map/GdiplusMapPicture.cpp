#include "win32/map/GdiplusMapPicture.h"

#include "base/Utf8Path.h"
#include "win32/map/MapLog.h"

#include <fstream>
#include <iterator>
#include <shlwapi.h>
#include <vector>

namespace quelvo::win32 {

namespace {

struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};

// The file decoded into a bitmap of its own, independent of the file and of the stream.
std::unique_ptr<Gdiplus::Bitmap> Decode(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        return nullptr;
    }
    const std::unique_ptr<IStream, StreamRelease> stream(SHCreateMemStream(
        reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    if (!stream) {
        return nullptr;
    }
    Gdiplus::Bitmap decoded(stream.get());
    if (decoded.GetLastStatus() != Gdiplus::Ok || decoded.GetWidth() == 0 ||
        decoded.GetHeight() == 0) {
        return nullptr;
    }
    const int width = static_cast<int>(decoded.GetWidth());
    const int height = static_cast<int>(decoded.GetHeight());
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(copy.get());
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    // Pixel for pixel, whatever resolution the file claims.
    graphics.DrawImage(&decoded, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height,
                       Gdiplus::UnitPixel);
    return copy;
}

} // namespace

std::unique_ptr<Gdiplus::Bitmap> StretchedCopy(Gdiplus::Bitmap& source, int width, int height) {
    auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(copy.get());
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // The edges are not blended with what lies outside the picture.
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0,
                       static_cast<INT>(source.GetWidth()), static_cast<INT>(source.GetHeight()),
                       Gdiplus::UnitPixel, &edges);
    return copy;
}

void GdiplusMapPicture::forget() {
    stamp_.reset();
    decoded_.reset();
    scaled_.reset();
}

Gdiplus::Bitmap* GdiplusMapPicture::load(const std::filesystem::path& file) {
    const std::optional<presenter::FileStamp> stamp = presenter::StampOf(file);
    if (!stamp) {
        forget();
        return nullptr;
    }
    if (stamp == stamp_) {
        return decoded_.get();
    }
    forget();
    std::unique_ptr<Gdiplus::Bitmap> picture = Decode(file);
    if (!picture) {
        base::log::Debug(mapLog) << "map picture " << base::Utf8Path(file) << " not read";
        return nullptr;
    }
    base::log::Debug(mapLog) << "map picture " << base::Utf8Path(file) << " decoded, "
                             << picture->GetWidth() << " x " << picture->GetHeight();
    stamp_ = stamp;
    decoded_ = std::move(picture);
    return decoded_.get();
}

Gdiplus::Bitmap& GdiplusMapPicture::scaled(int width, int height) {
    if (!scaled_ || static_cast<int>(scaled_->GetWidth()) != width ||
        static_cast<int>(scaled_->GetHeight()) != height) {
        scaled_ = StretchedCopy(*decoded_, width, height);
    }
    return *scaled_;
}

} // namespace quelvo::win32
