// The calibration chart as GDI+ draws it into a DIB section: the selected curve where the
// model puts it, over the others; the live AD marker on that curve; the frame's corners and
// ticks; and the PNG export read back through GDI+.

#include "model/AngleConversion.h"
#include "presenter/settings/CalibrationPlotModel.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/map/DibCanvas.h"
#include "tests/win32/plot/ChartColour.h"
#include "win32/map/GdiplusSession.h"
#include "win32/plot/ChartGeometry.h"
#include "win32/plot/ChartPainter.h"
#include "win32/plot/ChartPng.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::testing {
namespace {

using presenter::CalibrationPlotModel;
using win32::ChartGeometry;
using win32::ChartPoint;

constexpr int width = 640;
constexpr int height = 420;

// Three curves through the rows (100, 0) and (900, 350) that part between them: a line, a
// bow below it and an S above it. degree is CompenEquation/N.
std::string ProfileText(int degree) {
    return "[AZ]\n0=100\n1=900\n[DIR]\n0=0\n1=350\n[CompenEquation]\nN=" + std::to_string(degree) +
           "\n[EQU]\na0=-43.75\na1=0.4375\n"
           "xx2[0]=-25.75\nxx2[1]=0.2375\nxx2[2]=2e-4\n"
           "xx3[0]=-70.75\nxx3[1]=0.7105\nxx3[2]=0\nxx3[3]=-3e-7\n";
}

::testing::AssertionResult PixelIs(const test::DibCanvas& canvas, ChartPoint at,
                                   const Gdiplus::Color& color) {
    const int x = int(std::lround(at.x));
    const int y = int(std::lround(at.y));
    const COLORREF pixel = canvas.pixel(x, y);
    return (Near(pixel, color) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << "pixel (" << x << ", " << y << ") is " << int(GetRValue(pixel)) << ","
           << int(GetGValue(pixel)) << "," << int(GetBValue(pixel));
}

class ChartTest : public ::testing::Test {
protected:
    win32::GdiplusSession gdiplus;
    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    // The system's, as the window's font is where GDI+ cannot draw that.
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));

    CalibrationPlotModel stored(int degree) {
        std::ofstream(folder / "quelvo.ini", std::ios::binary) << ProfileText(degree);
        return presenter::MakeCalibrationPlot(presenter::StoredCalibration(profile),
                                              presenter::PlotSource::stored);
    }

    void paint(const test::DibCanvas& canvas, const CalibrationPlotModel& model, int liveAd) {
        Gdiplus::Graphics graphics(canvas.dc());
        win32::PaintChart(graphics, font, model, liveAd, width, height);
    }
};

TEST_F(ChartTest, SelectedCurveIsDrawnWhereTheModelPutsItOverTheOthers) {
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE(selected);
        const CalibrationPlotModel model = stored(selected);
        const ChartGeometry geometry = win32::LayOutChart(model, width, height);
        test::DibCanvas canvas(width, height, RGB(255, 255, 255));
        paint(canvas, model, 1000);
        for (const int ad : {250, 400, 550, 700}) {
            SCOPED_TRACE(ad);
            const ChartPoint on =
                geometry.at(ad, model::RawBearing(ad, selected, model.snapshot.sets));
            EXPECT_TRUE(PixelIs(canvas, on, win32::chartColor::curve[selected]));
            for (int other = 0; other < 3; ++other) {
                const ChartPoint off =
                    geometry.at(ad, model::RawBearing(ad, other, model.snapshot.sets));
                if (std::abs(off.y - on.y) > 8) {
                    EXPECT_FALSE(PixelIs(canvas, off, win32::chartColor::curve[selected]));
                }
            }
        }
    }
}

TEST_F(ChartTest, LiveAdMarkerSitsOnTheSelectedCurve) {
    constexpr int liveAd = 450;
    const CalibrationPlotModel model = stored(1);
    const ChartGeometry geometry = win32::LayOutChart(model, width, height);
    test::DibCanvas canvas(width, height, RGB(255, 255, 255));
    paint(canvas, model, liveAd);
    const auto marker = presenter::LiveAdMarker(model.snapshot, liveAd);
    ASSERT_TRUE(marker.has_value());
    // Beside the dotted line through the live AD value, which has the marker's colour too.
    ChartPoint at = geometry.at(*marker);
    at.x += 4;
    EXPECT_TRUE(PixelIs(canvas, at, win32::chartColor::liveAd));
    for (const double away : {-20.0, 20.0}) {
        EXPECT_FALSE(PixelIs(canvas, {at.x, at.y + away}, win32::chartColor::liveAd));
    }

    // Without a chosen degree there is no curve to sit on.
    const CalibrationPlotModel unchosen = stored(5);
    test::DibCanvas bare(width, height, RGB(255, 255, 255));
    paint(bare, unchosen, liveAd);
    ChartPoint bareAt = win32::LayOutChart(unchosen, width, height).at(*marker);
    bareAt.x += 4;
    EXPECT_FALSE(PixelIs(bare, bareAt, win32::chartColor::liveAd));
}

TEST_F(ChartTest, FrameRunsOverTheWholeConverterAndTheModelsBearings) {
    const CalibrationPlotModel model = stored(0);
    const ChartGeometry geometry = win32::LayOutChart(model, width, height);
    const ChartPoint lowest = geometry.at(0, model.lowestBearing);
    const ChartPoint highest = geometry.at(1023, model.highestBearing);
    EXPECT_DOUBLE_EQ(lowest.x, geometry.plot.left);
    EXPECT_DOUBLE_EQ(lowest.y, geometry.plot.bottom());
    EXPECT_DOUBLE_EQ(highest.x, geometry.plot.right());
    EXPECT_DOUBLE_EQ(highest.y, geometry.plot.top);
    EXPECT_GT(geometry.plot.left, 0);
    EXPECT_LT(geometry.plot.right(), width);
    EXPECT_LE(geometry.plot.bottom(), geometry.legend.top);
    EXPECT_LE(geometry.legend.bottom(), height);

    ASSERT_EQ(geometry.adTicks.size(), 11U);
    EXPECT_EQ(geometry.adTicks.front(), 0);
    EXPECT_EQ(geometry.adTicks.back(), 1000);
    ASSERT_FALSE(geometry.bearingTicks.empty());
    for (const double tick : geometry.bearingTicks) {
        EXPECT_EQ(std::fmod(tick, 90), 0) << tick;
        EXPECT_GE(tick, model.lowestBearing);
        EXPECT_LE(tick, model.highestBearing);
    }
}

TEST_F(ChartTest, PngExportIsReadBackAtTheChartsSize) {
    const CalibrationPlotModel model = stored(2);
    const auto path = folder / "校正.png";
    ASSERT_TRUE(win32::SaveChartPng(path, font, model, 450, width, height));

    Gdiplus::Bitmap picture(path.c_str());
    ASSERT_EQ(picture.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(picture.GetWidth(), UINT(width));
    EXPECT_EQ(picture.GetHeight(), UINT(height));
    GUID format{};
    picture.GetRawFormat(&format);
    EXPECT_TRUE(IsEqualGUID(format, Gdiplus::ImageFormatPNG));
    const ChartPoint on = win32::LayOutChart(model, width, height)
                              .at(300, model::RawBearing(300, 2, model.snapshot.sets));
    Gdiplus::Color pixel;
    picture.GetPixel(int(std::lround(on.x)), int(std::lround(on.y)), &pixel);
    EXPECT_TRUE(Near(RGB(pixel.GetR(), pixel.GetG(), pixel.GetB()), win32::chartColor::curve[2]));

    EXPECT_FALSE(
        win32::SaveChartPng(folder / "missing" / "chart.png", font, model, 450, width, height));
}

} // namespace
} // namespace quelvo::testing
