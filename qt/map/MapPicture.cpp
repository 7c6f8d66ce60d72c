#include "qt/map/MapPicture.h"

#include "qt/map/MapLog.h"

#include <QImageReader>
#include <QString>

namespace quelvo::qt {

void MapPicture::forget() {
    stamp_.reset();
    decoded_ = QImage();
    scaled_ = QImage();
}

const QImage* MapPicture::load(const std::filesystem::path& file) {
    const std::optional<presenter::FileStamp> stamp = presenter::StampOf(file);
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

} // namespace quelvo::qt
