#pragma once
// Points on a plane in doubles, and lines through them: a ring when its last point joins its
// first.

#include <vector>

namespace quelvo::geo {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

using Polyline = std::vector<Point>;

} // namespace quelvo::geo
