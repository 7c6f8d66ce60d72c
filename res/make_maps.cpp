// quelvo-make-maps: writes the three sample map pictures map1.jpg, map2.jpg and map3.jpg.
// Usage: quelvo-make-maps OUTPUT_FOLDER
//
// Each is an azimuthal-style map around the station, which sits at the picture's centre with
// north up, the way the needle is drawn: bearing lines every 30 degrees, distance rings and
// some made-up coast. The three differ in look and size so that fitting them into the window
// shows: square, wide and tall.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

struct MapStyle {
    QString fileName;
    int width;
    int height;
    QColor sea;
    QColor land;
    QColor coast;
    QColor lines;
    QColor labels;
    bool grid;     // a square grid under the rings, as on a paper chart
    unsigned seed; // the coast differs from map to map
};

constexpr double earthHalfCircumferenceKm = 20000;
constexpr double ringStepKm = 5000;

// A point at a bearing (degrees clockwise from north) and a distance from the centre.
QPointF polar(QPointF centre, double bearingDegrees, double distance) {
    const double a = bearingDegrees * std::numbers::pi / 180;
    return centre + QPointF(std::sin(a) * distance, -std::cos(a) * distance);
}

// An island: a closed, wobbly outline around a bearing and a distance.
QPainterPath island(std::mt19937& random, QPointF centre, double radius) {
    std::uniform_real_distribution<double> unit(0, 1);
    const QPointF middle = polar(centre, unit(random) * 360, (0.15 + 0.7 * unit(random)) * radius);
    const double size = (0.06 + 0.16 * unit(random)) * radius;
    std::array<double, 4> phase{};
    for (double& p : phase) {
        p = unit(random) * 2 * std::numbers::pi;
    }
    QPainterPath path;
    constexpr int corners = 90;
    for (int i = 0; i <= corners; ++i) {
        const double t = 2 * std::numbers::pi * i / corners;
        const double wobble =
            1 + 0.30 * std::sin(2 * t + phase[0]) + 0.15 * std::sin(3 * t + phase[1]) +
            0.08 * std::sin(7 * t + phase[2]) + 0.04 * std::sin(13 * t + phase[3]);
        const QPointF point = middle + QPointF(std::cos(t), std::sin(t)) * size * wobble;
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void drawLabel(QPainter& painter, QPointF at, const QString& text) {
    const QRectF box(at - QPointF(40, 12), QSizeF(80, 24));
    painter.drawText(box, Qt::AlignCenter, text);
}

QImage drawMap(const MapStyle& style) {
    QImage picture(style.width, style.height, QImage::Format_RGB32);
    picture.fill(style.sea);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(style.width / 2.0, style.height / 2.0);
    const double radius = std::min(style.width, style.height) / 2.0 - 40;
    const double kmToPixels = radius / earthHalfCircumferenceKm;

    if (style.grid) {
        painter.setPen(QPen(style.lines.lighter(130), 1, Qt::DotLine));
        const int step = std::max(20, static_cast<int>(radius / 8));
        for (int x = static_cast<int>(centre.x()) % step; x < style.width; x += step) {
            painter.drawLine(x, 0, x, style.height);
        }
        for (int y = static_cast<int>(centre.y()) % step; y < style.height; y += step) {
            painter.drawLine(0, y, style.width, y);
        }
    }

    std::mt19937 random(style.seed);
    painter.setPen(QPen(style.coast, 2));
    painter.setBrush(style.land);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.setClipPath(disc);
    // Overlapping islands merge into larger land, with one coast around it.
    QPainterPath land;
    for (int i = 0; i < 9; ++i) {
        land = land.united(island(random, centre, radius));
    }
    painter.drawPath(land);
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);

    // Bearing lines every 30 degrees, from the station to the picture's edge.
    const double farAway = std::hypot(style.width, style.height);
    for (int bearing = 0; bearing < 360; bearing += 30) {
        painter.setPen(QPen(style.lines, bearing % 90 == 0 ? 2 : 1));
        painter.drawLine(centre, polar(centre, bearing, farAway));
    }

    // Distance rings, the last one the far side of the earth.
    QFont font = painter.font();
    font.setPixelSize(std::max(11, static_cast<int>(radius / 24)));
    painter.setFont(font);
    for (double km = ringStepKm; km <= earthHalfCircumferenceKm; km += ringStepKm) {
        const double r = km * kmToPixels;
        painter.setPen(QPen(style.lines, km == earthHalfCircumferenceKm ? 3 : 1));
        painter.drawEllipse(centre, r, r);
        painter.setPen(style.labels);
        drawLabel(painter, polar(centre, 15, r) + QPointF(0, -8),
                  QStringLiteral("%1 km").arg(static_cast<int>(km)));
    }

    // Bearing labels just outside the outer ring.
    for (int bearing = 0; bearing < 360; bearing += 30) {
        static const QString cardinal[] = {QStringLiteral("N"), QStringLiteral("E"),
                                           QStringLiteral("S"), QStringLiteral("W")};
        const QString text =
            bearing % 90 == 0 ? cardinal[bearing / 90] : QStringLiteral("%1°").arg(bearing);
        font.setBold(bearing % 90 == 0);
        painter.setFont(font);
        painter.setPen(style.labels);
        drawLabel(painter, polar(centre, bearing, radius + 20), text);
    }

    painter.setBrush(style.coast);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 4, 4);
    painter.end();
    return picture;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need an application object; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: quelvo-make-maps OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }

    const std::array<MapStyle, 3> styles{{
        {QStringLiteral("map1.jpg"), 800, 800, QColor(28, 78, 128), QColor(92, 150, 82),
         QColor(220, 230, 200), QColor(230, 240, 255), QColor(255, 255, 255), false, 1},
        {QStringLiteral("map2.jpg"), 1024, 768, QColor(236, 228, 205), QColor(196, 170, 120),
         QColor(110, 80, 40), QColor(90, 90, 110), QColor(40, 40, 60), true, 2},
        {QStringLiteral("map3.jpg"), 600, 900, QColor(10, 14, 28), QColor(34, 52, 60),
         QColor(80, 200, 200), QColor(60, 170, 190), QColor(160, 240, 240), true, 3},
    }};
    constexpr int jpegQuality = 90;
    for (const MapStyle& style : styles) {
        const QString path = folder.filePath(style.fileName);
        if (!drawMap(style).save(path, "JPEG", jpegQuality)) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
