#pragma once
// Draws the calibration chart with GDI+: the axes with their ticks and titles, the range's
// ends, the three curves (the selected one strong, the others dashed), the rows with the
// worst one ringed, the live AD value as a line and a marker on the selected curve, and the
// legend. Where each goes comes from ChartGeometry.

#include "presenter/settings/CalibrationPlotModel.h"
#include "win32/map/GdiplusHeaders.h"

namespace quelvo::win32 {

// The colours of what the chart draws, so that a test can find them.
namespace chartColor {
// By degree selector.
inline const Gdiplus::Color curve[3] = {Gdiplus::Color(30, 90, 200), Gdiplus::Color(20, 140, 60),
                                        Gdiplus::Color(150, 40, 160)};
inline const Gdiplus::Color row(0, 0, 0);
inline const Gdiplus::Color worstRow(220, 20, 20);
inline const Gdiplus::Color rangeEnd(128, 128, 128);
inline const Gdiplus::Color liveAd(240, 130, 0);
inline const Gdiplus::Color background(255, 255, 255);
} // namespace chartColor

// Fills the box (0, 0, width, height) of graphics and draws the chart in it, with the live AD
// value liveAd; texts in the window's font (or the system's, where GDI+ cannot draw it).
void PaintChart(Gdiplus::Graphics& graphics, HFONT font,
                const presenter::CalibrationPlotModel& model, int liveAd, int width, int height);

} // namespace quelvo::win32
