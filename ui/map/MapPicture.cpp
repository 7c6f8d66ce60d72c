#include "ui/map/MapPicture.h"

#include "ui/map/MapLog.h"

#include <QImageReader>
#include <QString>
#include <system_error>

namespace quelvo {

std::optional<MapPicture::FileStamp> MapPicture::stampOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    FileStamp stamp{file, std::filesystem::file_size(file, error), {}};
    if (error) {
        return std::nullopt;
    }
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

void MapPicture::forget() {
    stamp_.reset();
    decoded_ = QImage();
    scaled_ = QImage();
}

const QImage* MapPicture::load(const std::filesystem::path& file) {
    const std::optional<FileStamp> stamp = stampOf(file);
    if (!stamp) {
        forget();
        return nullptr;
    }
    if (stamp == stamp_) {
        return &decoded_;
    }
    forget();
    QImageReader reader(QString::fromStdU16String(file.u16string()));
    QImage picture = reader.read();
    if (picture.isNull()) {
        qCDebug(mapLog) << "map picture" << reader.fileName()
                        << "not read:" << reader.errorString();
        return nullptr;
    }
    qCDebug(mapLog) << "map picture" << reader.fileName() << "decoded," << picture.size();
    stamp_ = stamp;
    decoded_ = std::move(picture);
    return &decoded_;
}

const QImage& MapPicture::scaled(int width, int height) {
    if (scaled_.width() != width || scaled_.height() != height) {
        scaled_ = decoded_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return scaled_;
}

} // namespace quelvo
