#pragma once
// A map as drawing operations in pixels, for a canvas to carry out in order: the core decides
// what goes where, a shell only draws it. Pixel coordinates: x right, y down, from the square's
// top-left corner; everything antialiased.

#include "geo/Polyline.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quelvo::geo {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Boxes that only touch do not intersect.
    bool intersects(const Box& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() &&
               other.top < bottom();
    }
};

struct Circle {
    Point centre;
    double radius = 0;
};

// Rings and circles together under the odd-even rule: a region inside an even number of them
// stays unfilled.
struct FillArea {
    std::vector<Polyline> rings;
    std::vector<Circle> circles;
    Colour colour;
};

struct FillBox {
    Box box;
    Colour colour;
};

// Lines a pixel wide however long: coasts and borders.
struct StrokeLines {
    std::vector<Polyline> lines;
    bool closed = false; // rings, each back to its first point
    Colour colour;
};

struct StrokeLine {
    Point from;
    Point to;
    double width = 1;
    Colour colour;
};

struct StrokeCircle {
    Circle circle;
    double width = 1;
    Colour colour;
    bool dashed = false;
};

struct Dot {
    Circle circle;
    Colour colour;
};

// Text at the scene's font size, its baseline starting at `baseline`.
struct Label {
    std::string text; // UTF-8
    Point baseline;
    Colour colour;
};

using SceneOp = std::variant<FillArea, FillBox, StrokeLines, StrokeLine, StrokeCircle, Dot, Label>;

struct MapScene {
    int side = 0;             // pixels of the square
    int fontPixels = 0;       // of every label
    std::vector<SceneOp> ops; // in the order drawn, later over earlier
};

} // namespace quelvo::geo
