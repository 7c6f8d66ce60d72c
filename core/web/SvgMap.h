#pragma once
// The map as SVG, for the web remote's page: a third canvas beside the shells' painters, so a
// browser draws the same scene the window does. Numbers carry a decimal point in every locale
// and are rounded to a tenth of a pixel, which no screen shows and which keeps a map small.
// https://www.w3.org/TR/SVG11/ (painting, paths, text)

#include "geo/MapScene.h"

#include <string>
#include <string_view>

namespace quelvo::web {

// Any thread. One complete <svg> document, viewBox "0 0 side side", the ops in their order.
std::string MapSceneSvg(const geo::MapScene& scene);

// Any thread. The operator's own map picture, as it is (JPEG, PNG...), inside an <svg> whose
// viewBox is the picture's size in pixels.
std::string PictureSvg(int width, int height, std::string_view mimeType, std::string_view bytes);

} // namespace quelvo::web
