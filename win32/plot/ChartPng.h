#pragma once
// The calibration chart saved as a PNG picture, drawn as the window shows it at the size
// given, through GDI+'s own PNG encoder.

#include "presenter/settings/CalibrationPlotModel.h"
#include "win32/map/GdiplusHeaders.h"

#include <filesystem>

namespace quelvo::win32 {

// False when the picture could not be made or written.
bool SaveChartPng(const std::filesystem::path& path, HFONT font,
                  const presenter::CalibrationPlotModel& model, int liveAd, int width, int height);

} // namespace quelvo::win32
