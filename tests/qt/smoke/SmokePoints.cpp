// Where the Linux smoke tests click on the program's main window, in pixels of its client
// area (under Xvfb, without a window manager, the window has no frame), for xdotool:
//   qt_smoke_points map WIDTH HEIGHT DX DY   DX, DY pixels from the centre of the station map,
//                                            which is drawn square, in a client area of that size
//   qt_smoke_points control ID               the centre of control ID of the main window
// Prints "X Y".
#include "dialog/MainTemplate.h"
#include "presenter/map/MapGeometry.h"
#include "qt/common/DialogUnits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int Number(const char* text) {
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

int MapPoint(int width, int height, int dx, int dy) {
    const int side = quelvo::presenter::SquareMapSide({width, height});
    const quelvo::presenter::PixelPoint centre = quelvo::presenter::MapCentre({side, side});
    std::printf("%d %d\n", centre.x + dx, centre.y + dy);
    return 0;
}

int ControlCentre(int id) {
    const auto& controls = quelvo::dialog::mainDialog.controls;
    const auto found = std::ranges::find(controls, id, &quelvo::dialog::Control::id);
    if (found == controls.end()) {
        std::fprintf(stderr, "qt_smoke_points: no control %d\n", id);
        return 1;
    }
    const QPoint centre = quelvo::qt::DialogRect(found->rect).center();
    std::printf("%d %d\n", centre.x(), centre.y());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "map" && argc == 6) {
        return MapPoint(Number(argv[2]), Number(argv[3]), Number(argv[4]), Number(argv[5]));
    }
    if (command == "control" && argc == 3) {
        return ControlCentre(Number(argv[2]));
    }
    std::fprintf(stderr, "usage: qt_smoke_points map WIDTH HEIGHT DX DY | control ID\n");
    return 2;
}
