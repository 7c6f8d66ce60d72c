#pragma once
// Where the map picture, its centre and the needle lie in the main window's client area, and
// which bearing a click on the map stands for. Pixels, origin at the client area's top-left
// corner, y growing downward. Plain arithmetic, so it is checked without a window system.

#include <optional>
#include <vector>

namespace quelvo::presenter {

// The map box keeps 15 pixels free left, right and below, and 78 above for the controls.
inline constexpr int mapLeft = 15;
inline constexpr int mapTop = 78;
inline constexpr int mapMarginWidth = 30;
inline constexpr int mapMarginHeight = 93;

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct MapBox {
    int left = mapLeft;
    int top = mapTop;
    int width = 0;  // zero or negative in a client area no wider than 30
    int height = 0; // zero or negative in a client area no higher than 93
};

// The picture fitted into the map box, aspect kept, top-left aligned.
struct MapFit {
    double scale = 1.0; // natural picture pixels per drawn pixel
    PixelSize natural;
    PixelSize drawn; // truncated toward zero
};

MapBox MapBoxOf(PixelSize client);

// The side of a map drawn square (the maps generated around the station), as large as the
// map box allows: its shorter side.
int SquareMapSide(PixelSize client);

// Nothing when the map box is empty (client no wider than 30 or no higher than 93) or the
// picture has no pixels: then no map is drawn and nothing fails.
std::optional<MapFit> FitMap(PixelSize client, PixelSize natural);

// The needle's start: (15 + drawn width / 2, 78 + drawn height / 2), integer halves.
PixelPoint MapCentre(PixelSize drawn);

// Half the shorter side of the drawn picture, unrounded.
double NeedleRadius(const MapFit& fit);

// Where the needle ends for a bearing in degrees clockwise from north (north up).
PixelPoint NeedleEnd(const MapFit& fit, int bearing);

// The pixels of a one-pixel line from `from` toward `to`, in order, `to` itself left out as
// the platform's line drawing leaves out its last pixel; none when the two are one point.
std::vector<PixelPoint> OnePixelLine(PixelPoint from, PixelPoint to);

// The bearing in [0, 360) of a click on the drawn map, nothing for a click outside it
// (and for every click while nothing has been drawn, drawn size 0).
std::optional<double> ClickBearing(PixelPoint click, PixelSize drawn);

} // namespace quelvo::presenter
