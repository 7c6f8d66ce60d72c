// Cost of the station map at 1000 x 1000: decoding the atlas, the first draw of a map (its
// projection and its painting) at 1:50m and 1:10m, drawing a kept projection at a new size,
// and a repaint from the kept map image, beside the map view's repaint of a kept picture.
// Wall time and the CPU time of all threads are printed: on a shared machine the CPU time is the
// steadier figure.
// Usage: bench_station_map [RUNS]   (default 5; repaints are 40 times as many)

#include "geo/ProjectedWorld.h"
#include "geo/StationMap.h"
#include "geo/WorldAtlas.h"
#include "profile/Profile.h"
#include "qt/map/MapPainter.h"
#include "qt/map/StationMapImage.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int side = 1000;
constexpr int defaultRuns = 5;
constexpr int repaintsPerRun = 40;
// The map view fits a 1000 x 1000 picture at its own size into this client area.
constexpr QSize client(side + 30, side + 93);

struct Figure {
    double wallMs;
    double cpuMs;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median of `runs` timings of `work(i)`, each divided by `per`.
Figure Median(int runs, int per, const std::function<void(int)>& work) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = CpuMs();
        const auto start = std::chrono::steady_clock::now();
        work(i);
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        wall.push_back(elapsed.count() / per);
        cpu.push_back((CpuMs() - cpuStart) / per);
    }
    std::ranges::sort(wall);
    std::ranges::sort(cpu);
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void Print(const char* what, Figure f) {
    std::printf("  %-46s %9.2f ms wall %9.2f ms cpu\n", what, f.wallMs, f.cpuMs);
}

quelvo::geo::StationMapSpec Spec(double lat, double lon, double radiusKm) {
    quelvo::geo::StationMapSpec spec;
    spec.station = {lat, lon};
    spec.name = "JA1ZZZ";
    spec.radiusKm = radiusKm;
    spec.side = side;
    spec.dataFolder = QUELVO_WORLD_ATLAS_DIR;
    return spec;
}

bool Draw(const quelvo::geo::StationMapSpec& spec) {
    const quelvo::qt::StationMapImage map = quelvo::qt::RenderStationMap(spec);
    if (map.image.isNull()) {
        std::fprintf(stderr, "%s\n", map.error.toLocal8Bit().constData());
        std::exit(1);
    }
    return true;
}

std::size_t PointCount(const quelvo::geo::WorldAtlas& atlas) {
    std::size_t points = 0;
    for (const auto& arc : atlas.arcs) {
        points += arc.points.size();
    }
    return points;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : defaultRuns;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_station_map [RUNS]\n");
        return 2;
    }
    using namespace quelvo::geo;
    const std::filesystem::path data = QUELVO_WORLD_ATLAS_DIR;
    std::printf("station map %dx%d, median of %d runs, data from %s\n", side, side, runs,
                data.c_str());

    Print("decode countries-50m.json", Median(1, 1, [&](int) {
              if (!SharedWorldAtlas(data / AtlasFileName(AtlasScale::Medium)).atlas) {
                  std::exit(1);
              }
          }));
    Print("decode countries-10m.json", Median(1, 1, [&](int) {
              if (!SharedWorldAtlas(data / AtlasFileName(AtlasScale::Large)).atlas) {
                  std::exit(1);
              }
          }));
    for (const auto& [scale, radius] :
         {std::pair{AtlasScale::Medium, 20000.0}, std::pair{AtlasScale::Large, 2000.0}}) {
        const auto atlas = SharedWorldAtlas(data / AtlasFileName(scale)).atlas;
        int points = 0;
        const Figure f = Median(runs, 1, [&](int i) {
            points = ProjectWorld(*atlas, {35.68 + 0.01 * i, 139.77}, radius).projectedPoints;
        });
        std::printf("  projection alone, %s, %5.0f km: %d of %zu points projected\n",
                    AtlasFileName(scale).c_str(), radius, points, PointCount(*atlas));
        Print("", f);
    }
    // A new station every run, so that nothing projected is kept from the run before.
    Print("first draw, 1:50m, 20,000 km (Tokyo)",
          Median(runs, 1, [](int i) { Draw(Spec(35.68 + 0.01 * i, 139.77, 20000)); }));
    Print("first draw, 1:50m, 20,037 km (Madrid)",
          Median(runs, 1, [](int i) { Draw(Spec(40.42 + 0.01 * i, -3.70, 20037)); }));
    Print("first draw, 1:10m, 2,000 km (Tokyo)",
          Median(runs, 1, [](int i) { Draw(Spec(35.68 + 0.01 * i, 139.77, 2000)); }));
    Print("first draw, 1:10m, 500 km (Tokyo)",
          Median(runs, 1, [](int i) { Draw(Spec(35.68 + 0.01 * i, 139.77, 500)); }));
    Print("drawn again at a new size, 1:50m, kept projection", Median(runs, 1, [](int i) {
              auto spec = Spec(35.68, 139.77, 20000);
              spec.side = side - 1 - i;
              Draw(spec);
          }));

    // Repaints: the kept map image onto a window-sized surface, and the map view's kept picture.
    const QImage map = quelvo::qt::RenderStationMap(Spec(35.68, 139.77, 20000)).image;
    QImage window(client, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::lightGray);
    QPainter painter(&window);
    Print("repaint from the kept map image", Median(runs, repaintsPerRun, [&](int) {
              for (int i = 0; i < repaintsPerRun; ++i) {
                  painter.drawImage(QPoint(15, 78), map);
              }
          }));

    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()) ||
        !map.save(QStringLiteral("map1.jpg"), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the map picture in a temporary folder\n");
        return 1;
    }
    const quelvo::profile::Profile profile(
        QDir(folder.path()).filePath("quelvo.ini").toStdString());
    quelvo::qt::MapPainter view;
    const QBrush background(Qt::lightGray);
    if (!view.paint(painter, client, 0, 0, profile, false, background)) { // decoded once here
        std::fprintf(stderr, "the map view drew nothing\n");
        return 1;
    }
    Print("map view: repaint of a kept picture (today)", Median(runs, repaintsPerRun, [&](int) {
              for (int i = 0; i < repaintsPerRun; ++i) {
                  view.paint(painter, client, 0, (i * 7) % 360, profile, false, background);
              }
          }));
    return 0;
}
