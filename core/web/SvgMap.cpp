#include "web/SvgMap.h"

#include "web/Base64.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quelvo::web {

namespace {

// Coordinates are kept as whole tenths of a pixel, so that a path's relative steps add up to
// exactly the rounded points and never drift.
using Tenths = long long;

Tenths ToTenths(double pixels) {
    return std::llround(pixels * 10);
}

// A whole number of 1/10^decimals as a decimal text: "12.3", "-.5", "7"; no leading zero
// before the point, which the SVG number grammar does not need.
void AppendFixed(std::string& out, long long units, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    if (units < 0) {
        out += '-';
    }
    const unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(units));
    const unsigned long long whole = magnitude / static_cast<unsigned long long>(scale);
    unsigned long long fraction = magnitude % static_cast<unsigned long long>(scale);
    if (whole != 0 || fraction == 0) {
        out += std::to_string(whole);
    }
    if (fraction == 0) {
        return;
    }
    std::string digits = std::to_string(fraction);
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    while (digits.back() == '0') {
        digits.pop_back();
    }
    out += '.';
    out += digits;
}

std::string Number(double pixels) {
    std::string text;
    AppendFixed(text, ToTenths(pixels), 1);
    return text;
}

// A number in a path's data: a space between numbers unless the sign already parts them.
void AppendPathNumber(std::string& d, Tenths value) {
    if (!d.empty() && value >= 0 && d.back() != 'M' && d.back() != 'l' && d.back() != 'a' &&
        d.back() != 'Z') {
        d += ' ';
    }
    AppendFixed(d, value, 1);
}

struct GridPoint {
    Tenths x = 0;
    Tenths y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// Farther than this from the line through its kept neighbours, a point is kept: the atlas's
// lines hold many points a map of a few hundred pixels cannot show, and leaving them out
// makes the map several times smaller.
constexpr double keptDeviationTenths = 2.5;

double DistanceToSegment(GridPoint p, GridPoint a, GridPoint b) {
    const double dx = static_cast<double>(b.x - a.x);
    const double dy = static_cast<double>(b.y - a.y);
    const double px = static_cast<double>(p.x - a.x);
    const double py = static_cast<double>(p.y - a.y);
    const double lengthSquared = dx * dx + dy * dy;
    const double along =
        lengthSquared == 0 ? 0 : std::clamp((px * dx + py * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(px - along * dx, py - along * dy);
}

// The points on the grid, without repeats and without those that lie within the kept
// deviation of the line between their neighbours (Douglas and Peucker's way).
std::vector<GridPoint> ShownPoints(const geo::Polyline& line) {
    std::vector<GridPoint> points;
    points.reserve(line.size());
    for (const geo::Point& p : line) {
        const GridPoint onGrid{ToTenths(p.x), ToTenths(p.y)};
        if (points.empty() || points.back() != onGrid) {
            points.push_back(onGrid);
        }
    }
    if (points.size() < 3) {
        return points;
    }
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = DistanceToSegment(points[i], points[first], points[last]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > keptDeviationTenths) {
            kept[at] = true;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }
    std::vector<GridPoint> shown;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) {
            shown.push_back(points[i]);
        }
    }
    return shown;
}

class PathData {
public:
    // Absolute moves, relative lines.
    void addLine(const geo::Polyline& line, bool closed) {
        const std::vector<GridPoint> points = ShownPoints(line);
        if (points.empty()) {
            return;
        }
        d_ += 'M';
        AppendPathNumber(d_, points.front().x);
        AppendPathNumber(d_, points.front().y);
        if (points.size() > 1) {
            d_ += 'l';
        }
        for (std::size_t i = 1; i < points.size(); ++i) {
            AppendPathNumber(d_, points[i].x - points[i - 1].x);
            AppendPathNumber(d_, points[i].y - points[i - 1].y);
        }
        if (closed) {
            d_ += 'Z';
        }
    }

    // Two half arcs from the leftmost point: a path has no circle of its own.
    void addCircle(const geo::Circle& circle) {
        const Tenths r = ToTenths(circle.radius);
        d_ += 'M';
        AppendPathNumber(d_, ToTenths(circle.centre.x) - r);
        AppendPathNumber(d_, ToTenths(circle.centre.y));
        constexpr Tenths one = 10; // the arcs' flags are numbers too
        for (const Tenths step : {2 * r, -2 * r}) {
            d_ += 'a';
            for (const Tenths value : {r, r, Tenths{0}, one, Tenths{0}, step, Tenths{0}}) {
                AppendPathNumber(d_, value);
            }
        }
        d_ += 'Z';
    }

    const std::string& text() const { return d_; }

private:
    std::string d_;
};

std::string Hex(geo::Colour colour) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

// `fill` or `stroke` with its opacity, the latter only when the colour lets anything through.
std::string Paint(std::string_view attribute, geo::Colour colour) {
    std::string text = " " + std::string(attribute) + "=\"" + Hex(colour) + "\"";
    if (colour.alpha != 255) {
        text += " " + std::string(attribute) + "-opacity=\"";
        AppendFixed(text, std::lround(colour.alpha * 1000.0 / 255.0), 3);
        text += '"';
    }
    return text;
}

std::string Attribute(std::string_view name, double pixels) {
    return " " + std::string(name) + "=\"" + Number(pixels) + "\"";
}

// Text for an element's content or an attribute's value. Control characters other than tab
// and line breaks have no place in XML 1.0 and are left out.
std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                escaped += c;
            }
        }
    }
    return escaped;
}

class SvgCanvas {
public:
    explicit SvgCanvas(std::string& out) : out_(out) {}

    void operator()(const geo::FillArea& op) const {
        PathData path;
        for (const geo::Polyline& ring : op.rings) {
            path.addLine(ring, true);
        }
        for (const geo::Circle& circle : op.circles) {
            path.addCircle(circle);
        }
        out_ += "<path fill-rule=\"evenodd\"" + Paint("fill", op.colour) + " d=\"" + path.text() +
                "\"/>\n";
    }

    void operator()(const geo::FillBox& op) const {
        out_ += "<rect" + Attribute("x", op.box.left) + Attribute("y", op.box.top) +
                Attribute("width", op.box.width) + Attribute("height", op.box.height) +
                Paint("fill", op.colour) + "/>\n";
    }

    // A pixel wide however the page scales the map, as the shells' cosmetic pens are.
    void operator()(const geo::StrokeLines& op) const {
        PathData path;
        for (const geo::Polyline& line : op.lines) {
            path.addLine(line, op.closed);
        }
        out_ += "<path fill=\"none\"" + Paint("stroke", op.colour) +
                " vector-effect=\"non-scaling-stroke\" d=\"" + path.text() + "\"/>\n";
    }

    void operator()(const geo::StrokeLine& op) const {
        out_ += "<line" + Attribute("x1", op.from.x) + Attribute("y1", op.from.y) +
                Attribute("x2", op.to.x) + Attribute("y2", op.to.y) + Paint("stroke", op.colour) +
                Attribute("stroke-width", op.width) + "/>\n";
    }

    // Dashes four widths long with gaps of two, as the shells' dashed pens draw them.
    void operator()(const geo::StrokeCircle& op) const {
        out_ += "<circle" + Attribute("cx", op.circle.centre.x) +
                Attribute("cy", op.circle.centre.y) + Attribute("r", op.circle.radius) +
                " fill=\"none\"" + Paint("stroke", op.colour) + Attribute("stroke-width", op.width);
        if (op.dashed) {
            out_ +=
                " stroke-dasharray=\"" + Number(4 * op.width) + " " + Number(2 * op.width) + "\"";
        }
        out_ += "/>\n";
    }

    void operator()(const geo::Dot& op) const {
        out_ += "<circle" + Attribute("cx", op.circle.centre.x) +
                Attribute("cy", op.circle.centre.y) + Attribute("r", op.circle.radius) +
                Paint("fill", op.colour) + "/>\n";
    }

    void operator()(const geo::Label& op) const {
        out_ += "<text" + Attribute("x", op.baseline.x) + Attribute("y", op.baseline.y) +
                Paint("fill", op.colour) + ">" + XmlEscaped(op.text) + "</text>\n";
    }

private:
    std::string& out_;
};

std::string SvgStart(int width, int height) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h +
           "\" width=\"" + w + "\" height=\"" + h + "\">\n";
}

} // namespace

// The ops sit in one group that carries the labels' font, so that a page taking the map's
// children into an <svg> of its own keeps it.
std::string MapSceneSvg(const geo::MapScene& scene) {
    std::string out = SvgStart(scene.side, scene.side);
    out +=
        "<g font-family=\"sans-serif\" font-size=\"" + std::to_string(scene.fontPixels) + "\">\n";
    const SvgCanvas canvas(out);
    for (const geo::SceneOp& op : scene.ops) {
        std::visit(canvas, op);
    }
    out += "</g>\n</svg>\n";
    return out;
}

std::string PictureSvg(int width, int height, std::string_view mimeType, std::string_view bytes) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return SvgStart(width, height) + "<image width=\"" + w + "\" height=\"" + h +
           "\" href=\"data:" + XmlEscaped(mimeType) + ";base64," + Base64Text(bytes) +
           "\"/>\n</svg>\n";
}

} // namespace quelvo::web
