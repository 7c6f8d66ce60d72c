#include "win32/plot/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace quelvo::win32 {

namespace {

// Room for the bearing labels and the axis title on the left, the AD labels, the axis title
// and the legend below.
constexpr double leftMargin = 64;
constexpr double rightMargin = 16;
constexpr double topMargin = 12;
constexpr double bottomAxisRoom = 40;
constexpr double legendHeight = 22;
// A box smaller than this still gets a plotting area, though a useless one.
constexpr double smallestPlot = 1;

// Multiples of interval from low to high, both included.
std::vector<double> Ticks(double low, double high, double interval) {
    std::vector<double> ticks;
    for (double tick = std::ceil(low / interval) * interval; tick <= high; tick += interval) {
        ticks.push_back(tick);
    }
    return ticks;
}

} // namespace

ChartPoint ChartGeometry::at(const presenter::PlotPoint& point) const {
    const double adSpan = lastAd - firstAd;
    const double bearingSpan = highestBearing - lowestBearing;
    return {plot.left + (point.ad - firstAd) / adSpan * plot.width,
            plot.bottom() - (point.bearing - lowestBearing) / bearingSpan * plot.height};
}

ChartGeometry LayOutChart(const presenter::CalibrationPlotModel& model, int width, int height) {
    ChartGeometry geometry;
    geometry.plot.left = leftMargin;
    geometry.plot.top = topMargin;
    geometry.plot.width = std::max(smallestPlot, width - leftMargin - rightMargin);
    geometry.plot.height =
        std::max(smallestPlot, height - topMargin - bottomAxisRoom - legendHeight);
    geometry.legend = {0, geometry.plot.bottom() + bottomAxisRoom, double(width), legendHeight};
    geometry.firstAd = 0;
    geometry.lastAd = presenter::plotLastAd;
    geometry.lowestBearing = model.lowestBearing;
    geometry.highestBearing = model.highestBearing;
    // A model not made yet has no bearing axis.
    if (!(geometry.lowestBearing < geometry.highestBearing)) {
        geometry.lowestBearing = 0;
        geometry.highestBearing = 360;
    }
    geometry.adTicks = Ticks(geometry.firstAd, geometry.lastAd, presenter::plotAdTickInterval);
    geometry.bearingTicks =
        Ticks(geometry.lowestBearing, geometry.highestBearing, presenter::plotBearingTickInterval);
    return geometry;
}

} // namespace quelvo::win32
