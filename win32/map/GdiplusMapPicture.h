#pragma once
// One map picture file decoded by GDI+ (JPEG, PNG, BMP and the other formats it reads) and
// scaled, kept while the file is unchanged. The file is read into memory and closed: the
// operator may replace it while the program runs.

#include "presenter/map/FileStamp.h"
#include "win32/map/GdiplusHeaders.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace quelvo::win32 {

class GdiplusMapPicture {
public:
    // The decoded picture at its pixel size, or nothing when the file is missing, unreadable
    // or not a picture (an empty file included). Decoded again only when the file's size or
    // modification time has changed since the last call.
    Gdiplus::Bitmap* load(const std::filesystem::path& file);

    // The picture last loaded, stretched to exactly this size; kept while the size and the
    // picture stay the same. Call after a successful load() only.
    Gdiplus::Bitmap& scaled(int width, int height);

private:
    void forget();

    std::optional<presenter::FileStamp> stamp_;
    std::unique_ptr<Gdiplus::Bitmap> decoded_;
    std::unique_ptr<Gdiplus::Bitmap> scaled_;
};

// A copy of source stretched to width x height with smooth interpolation.
std::unique_ptr<Gdiplus::Bitmap> StretchedCopy(Gdiplus::Bitmap& source, int width, int height);

} // namespace quelvo::win32
