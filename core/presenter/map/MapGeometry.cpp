#include "presenter/map/MapGeometry.h"

#include "model/Bearing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quelvo::presenter {

namespace {

// The needle and the click each keep their own approximation of pi: the needle's whole
// degrees and the shown click bearings (179, 269, ...) are defined by these exact values.
constexpr double needlePi = 3.14159;
constexpr double clickPi = 3.14159268;

} // namespace

std::vector<PixelPoint> OnePixelLine(PixelPoint from, PixelPoint to) {
    // Bresenham's line in integers, every octant.
    std::vector<PixelPoint> pixels;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (PixelPoint pixel = from; pixel != to;) {
        pixels.push_back(pixel);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            pixel.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            pixel.y += stepY;
        }
    }
    return pixels;
}

MapBox MapBoxOf(PixelSize client) {
    return MapBox{mapLeft, mapTop, client.width - mapMarginWidth, client.height - mapMarginHeight};
}

int SquareMapSide(PixelSize client) {
    const MapBox box = MapBoxOf(client);
    return std::min(box.width, box.height);
}

std::optional<MapFit> FitMap(PixelSize client, PixelSize natural) {
    const MapBox box = MapBoxOf(client);
    if (box.width <= 0 || box.height <= 0 || natural.width <= 0 || natural.height <= 0) {
        return std::nullopt;
    }
    MapFit fit;
    fit.natural = natural;
    fit.scale = static_cast<double>(natural.width) / box.width;
    const double heightScale = static_cast<double>(natural.height) / box.height;
    if (heightScale > fit.scale) {
        fit.scale = heightScale;
    }
    fit.drawn.width = static_cast<int>(natural.width / fit.scale);
    fit.drawn.height = static_cast<int>(natural.height / fit.scale);
    return fit;
}

PixelPoint MapCentre(PixelSize drawn) {
    return PixelPoint{mapLeft + drawn.width / 2, mapTop + drawn.height / 2};
}

double NeedleRadius(const MapFit& fit) {
    const int shorter = std::min(fit.natural.width, fit.natural.height);
    return 0.5 * shorter / fit.scale;
}

PixelPoint NeedleEnd(const MapFit& fit, int bearing) {
    const double a = (90 - bearing) * needlePi / 180;
    const int shorter = std::min(fit.natural.width, fit.natural.height);
    const double w = fit.natural.width;
    const double h = fit.natural.height;
    // The centre is taken unrounded here, half the drawn size before truncation.
    const double x = std::cos(a) * shorter / fit.scale * 0.5 + w / fit.scale * 0.5;
    const double y =
        h / fit.scale - (std::sin(a) * shorter / fit.scale * 0.5 + h / fit.scale * 0.5);
    return PixelPoint{mapLeft + static_cast<int>(x), mapTop + static_cast<int>(y)};
}

std::optional<double> ClickBearing(PixelPoint click, PixelSize drawn) {
    const bool onMap = click.x >= mapLeft && click.x < mapLeft + drawn.width && click.y >= mapTop &&
                       click.y < mapTop + drawn.height;
    if (!onMap) {
        return std::nullopt;
    }
    const int dx = click.x - drawn.width / 2 - mapLeft;
    const int dy = click.y - drawn.height / 2 - mapTop;
    double angle = std::atan2(dy, dx) * 180 / clickPi;
    if (angle < -90) {
        angle += model::fullTurn;
    }
    return angle + 90;
}

} // namespace quelvo::presenter
