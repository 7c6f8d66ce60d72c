#pragma once
// One map picture file, decoded and scaled, kept while the file is unchanged.
// Files are read with QImageReader: JPEG and every other format the Qt image plugins read.

#include "presenter/map/FileStamp.h"

#include <QImage>
#include <filesystem>
#include <optional>

namespace quelvo::qt {

class MapPicture {
public:
    // The decoded picture of the file, or nothing when the file is missing, unreadable or not
    // a picture (an empty file included). Decoded again only when the file's size or
    // modification time has changed since the last call, so a changed file shows at once.
    const QImage* load(const std::filesystem::path& file);

    // The picture last loaded, stretched to exactly this size; kept while the size and the
    // picture stay the same. Call after a successful load() only.
    const QImage& scaled(int width, int height);

private:
    void forget();

    std::optional<presenter::FileStamp> stamp_;
    QImage decoded_;
    QImage scaled_;
};

} // namespace quelvo::qt
