// Paint cost of the map view with a large map picture: every paint decoding and scaling the
// file anew, against the kept decoded and scaled picture.
// Usage: bench_map_paint [PAINTS]   (default 200)

#include "profile/Profile.h"
#include "qt/map/MapPainter.h"

#include <QBrush>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int mapSide = 4096;
constexpr QSize client(640, 480);
constexpr int defaultPaints = 200;

// A picture with detail everywhere, so the JPEG is as costly to decode as a real map.
bool WriteLargeMap(const QString& path) {
    QImage picture(mapSide, mapSide, QImage::Format_RGB32);
    QPainter painter(&picture);
    QRadialGradient gradient(mapSide / 2.0, mapSide / 2.0, mapSide / 2.0);
    gradient.setColorAt(0, QColor(30, 90, 150));
    gradient.setColorAt(1, QColor(200, 220, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    for (int r = 128; r < mapSide; r += 128) {
        painter.drawEllipse(QPoint(mapSide / 2, mapSide / 2), r, r);
    }
    for (int x = 0; x < mapSide; x += 64) {
        painter.drawLine(x, 0, mapSide - x, mapSide);
    }
    painter.end();
    constexpr int jpegQuality = 90;
    return picture.save(path, "JPEG", jpegQuality);
}

struct Run {
    double msPerPaint;
    std::optional<QSize> drawn;
};

// keep: one painter for all paints; otherwise a fresh painter, so nothing is kept.
Run PaintMany(int paints, bool keep, const quelvo::profile::Profile& profile) {
    QImage window(client, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::lightGray);
    QPainter painter(&window);
    const QBrush background(Qt::lightGray);
    quelvo::qt::MapPainter kept;
    kept.paint(painter, client, 0, 0, profile, false, background); // warm up: decode once

    Run run{0, std::nullopt};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; ++i) {
        const int bearing = (i * 7) % 360;
        if (keep) {
            run.drawn = kept.paint(painter, client, 0, bearing, profile, false, background);
        } else {
            quelvo::qt::MapPainter fresh;
            run.drawn = fresh.paint(painter, client, 0, bearing, profile, false, background);
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    run.msPerPaint = elapsed.count() / paints;
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const int paints = argc > 1 ? std::atoi(argv[1]) : defaultPaints;
    if (paints < 1) {
        std::fprintf(stderr, "usage: bench_map_paint [PAINTS]\n");
        return 2;
    }

    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()) ||
        !WriteLargeMap(QStringLiteral("map1.jpg"))) {
        std::fprintf(stderr, "cannot write the map picture in a temporary folder\n");
        return 1;
    }
    // A real profile without keys: the needle's defaults, read from the file at every paint.
    const quelvo::profile::Profile profile(
        QDir(folder.path()).filePath("quelvo.ini").toStdString());

    const Run fresh = PaintMany(paints, false, profile);
    const Run kept = PaintMany(paints, true, profile);
    if (!fresh.drawn || !kept.drawn) {
        std::fprintf(stderr, "the map was not drawn\n");
        return 1;
    }
    std::printf("map paint: %dx%d JPEG into a %dx%d client, drawn %dx%d, %d paints each\n", mapSide,
                mapSide, client.width(), client.height(), kept.drawn->width(), kept.drawn->height(),
                paints);
    std::printf("  decoded and scaled at every paint: %9.3f ms a paint\n", fresh.msPerPaint);
    std::printf("  kept picture:                      %9.3f ms a paint\n", kept.msPerPaint);
    std::printf("  speed-up:                          %9.1f x\n",
                fresh.msPerPaint / kept.msPerPaint);
    return 0;
}
