#pragma once
// Draws a map scene into a picture with QPainter, operation by operation. Any thread.

#include "geo/MapScene.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace quelvo::qt {

QImage PaintScene(const geo::MapScene& scene);

// The scene's operations drawn with the painter as it is set up (its transform, its clip).
void DrawScene(QPainter& painter, const geo::MapScene& scene);

QColor ToQColor(geo::Colour colour);

// The font of the scene's labels.
QFont SceneFont(int pixels);

} // namespace quelvo::qt
