#include "qt/map/QtSceneCanvas.h"

#include "qt/common/ToQString.h"

#include <QPainter>
#include <QPainterPath>
#include <variant>

namespace quelvo::qt {

namespace {

QPointF ToQPoint(geo::Point p) {
    return QPointF(p.x, p.y);
}

void AddLines(const std::vector<geo::Polyline>& lines, bool closed, QPainterPath& path) {
    for (const geo::Polyline& line : lines) {
        if (line.empty()) {
            continue;
        }
        path.moveTo(ToQPoint(line.front()));
        for (std::size_t i = 1; i < line.size(); ++i) {
            path.lineTo(ToQPoint(line[i]));
        }
        if (closed) {
            path.closeSubpath();
        }
    }
}

class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}

    void operator()(const geo::FillArea& op) const {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        AddLines(op.rings, true, path);
        for (const geo::Circle& c : op.circles) {
            path.addEllipse(ToQPoint(c.centre), c.radius, c.radius);
        }
        painter_.fillPath(path, ToQColor(op.colour));
    }

    void operator()(const geo::FillBox& op) const {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ToQColor(op.colour));
        painter_.drawRect(QRectF(op.box.left, op.box.top, op.box.width, op.box.height));
    }

    void operator()(const geo::StrokeLines& op) const {
        QPainterPath path;
        AddLines(op.lines, op.closed, path);
        // Cosmetic: Qt's quick line drawer, a pixel wide.
        QPen pen(ToQColor(op.colour), 1);
        pen.setCosmetic(true);
        painter_.strokePath(path, pen);
    }

    void operator()(const geo::StrokeLine& op) const {
        painter_.setPen(QPen(ToQColor(op.colour), op.width));
        painter_.drawLine(ToQPoint(op.from), ToQPoint(op.to));
    }

    void operator()(const geo::StrokeCircle& op) const {
        painter_.setPen(
            QPen(ToQColor(op.colour), op.width, op.dashed ? Qt::DashLine : Qt::SolidLine));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(ToQPoint(op.circle.centre), op.circle.radius, op.circle.radius);
    }

    void operator()(const geo::Dot& op) const {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ToQColor(op.colour));
        painter_.drawEllipse(ToQPoint(op.circle.centre), op.circle.radius, op.circle.radius);
    }

    void operator()(const geo::Label& op) const {
        painter_.setPen(ToQColor(op.colour));
        painter_.drawText(ToQPoint(op.baseline), ToQString(op.text));
    }

private:
    QPainter& painter_;
};

} // namespace

QColor ToQColor(geo::Colour colour) {
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

QFont SceneFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

QImage PaintScene(const geo::MapScene& scene) {
    QImage image(scene.side, scene.side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    DrawScene(painter, scene);
    painter.end();
    return image;
}

void DrawScene(QPainter& painter, const geo::MapScene& scene) {
    painter.save();
    painter.setFont(SceneFont(scene.fontPixels));
    painter.setRenderHint(QPainter::Antialiasing);
    const Canvas canvas(painter);
    for (const geo::SceneOp& op : scene.ops) {
        std::visit(canvas, op);
    }
    painter.restore();
}

} // namespace quelvo::qt
