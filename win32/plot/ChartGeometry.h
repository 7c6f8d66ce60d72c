#pragma once
// Where the calibration chart puts things inside its box, in pixels: the plotting area left
// after the axes' labels and the legend, the map from (AD, bearing) to a pixel, and the axes'
// ticks. The painter only draws what this gives.

#include "geo/MapScene.h"
#include "presenter/settings/CalibrationPlotModel.h"

#include <vector>

namespace quelvo::win32 {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartGeometry {
    geo::Box plot; // the area the axes frame
    geo::Box legend;
    double firstAd = 0;
    double lastAd = 0;
    double lowestBearing = 0;
    double highestBearing = 0;
    std::vector<double> adTicks;      // AD values
    std::vector<double> bearingTicks; // bearings

    // AD grows to the right, bearing upwards.
    ChartPoint at(const presenter::PlotPoint& point) const;
    ChartPoint at(double ad, double bearing) const { return at({ad, bearing}); }
};

// The chart of a model in a box of width x height pixels at its top left corner.
ChartGeometry LayOutChart(const presenter::CalibrationPlotModel& model, int width, int height);

} // namespace quelvo::win32
