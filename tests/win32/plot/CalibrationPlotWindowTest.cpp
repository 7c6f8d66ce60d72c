// The calibration plot window from its template under Wine: the residual table with its worst
// row standing out, the warnings and the source as the model gives them, the chart and the list
// taking what the window grows by, closing that only hides it, the export at the chart's size, and
// the live AD marker that follows the reader's value while the window shows.

#include "win32/plot/CalibrationPlotWindow.h"

#include "base/WideText.h"
#include "control/MainState.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "model/AngleConversion.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/common/MessageLoop.h"
#include "tests/win32/map/DibCanvas.h"
#include "tests/win32/plot/ChartColour.h"
#include "win32/map/GdiplusSession.h"
#include "win32/plot/ChartGeometry.h"
#include "win32/plot/ChartPainter.h"

#include <cmath>
#include <commctrl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::testing {
namespace {

namespace id = dialog::plotId;
using win32::test::RunMessagesUntil;

// A straight calibration through (100, 0) and (900, 350), with a third row 20 degrees off it.
constexpr char storedProfile[] = "[AZ]\nmin=50\nmax=950\n0=100\n1=900\n2=500\n"
                                 "[DIR]\n0=0\n1=350\n2=195\n[CompenEquation]\nN=0\n"
                                 "[EQU]\na0=-43.75\na1=0.4375\n";

std::wstring TextOf(HWND window, int control) {
    wchar_t text[1024]{};
    GetDlgItemTextW(window, control, text, 1024);
    return text;
}

std::wstring Cell(HWND table, int row, int column) {
    wchar_t text[64]{};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(table, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

RECT Place(HWND window, int control) {
    RECT rect{};
    GetWindowRect(GetDlgItem(window, control), &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

class CalibrationPlotWindowTest : public ::testing::Test {
protected:
    win32::GdiplusSession gdiplus;
    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    control::MainState state;

    void SetUp() override {
        std::ofstream(folder / "quelvo.ini", std::ios::binary) << storedProfile;
    }
};

TEST_F(CalibrationPlotWindowTest, ShowsTheModelAndGivesTheChartTheRoom) {
    win32::CalibrationPlotWindow plot(nullptr, profile, state);
    plot.showStored();
    plot.show();
    const HWND window = plot.handle();
    ASSERT_NE(window, nullptr);
    const presenter::CalibrationPlotModel& model = plot.model();

    const HWND table = GetDlgItem(window, id::residuals);
    ASSERT_EQ(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0), LRESULT(model.residuals.size()));
    for (std::size_t row = 0; row < model.residuals.size(); ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            EXPECT_EQ(base::Utf8FromWide(Cell(table, int(row), int(column))),
                      model.residuals[row].cells[column]);
        }
    }
    // The worst row stands out from the others.
    const auto background = [&](int row) {
        RECT item{LVIR_BOUNDS, 0, 0, 0};
        SendMessageW(table, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        RECT client{};
        GetClientRect(table, &client);
        test::DibCanvas canvas(client.right, client.bottom, RGB(0, 0, 0));
        SendMessageW(table, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
        return canvas.pixel(item.right - 3, (item.top + item.bottom) / 2);
    };
    int worst = -1;
    for (std::size_t row = 0; row < model.residuals.size(); ++row) {
        if (model.residuals[row].worst) {
            worst = int(row);
        }
    }
    ASSERT_GE(worst, 0);
    EXPECT_EQ(background(worst), RGB(255, 220, 220));
    EXPECT_NE(background(worst == 0 ? 1 : 0), RGB(255, 220, 220));
    ASSERT_TRUE(model.warned);
    std::wstring warnings = TextOf(window, id::warnings);
    std::erase(warnings, L'\r');
    EXPECT_EQ(base::Utf8FromWide(warnings), model.warningText);
    EXPECT_EQ(base::Utf8FromWide(TextOf(window, id::source)), model.sourceText);

    const RECT chart = Place(window, id::chart);
    const RECT list = Place(window, id::residuals);
    const RECT button = Place(window, id::exportPng);
    RECT outer{};
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 100,
                 outer.bottom - outer.top + 50, SWP_NOMOVE | SWP_NOZORDER);
    const RECT grownChart = Place(window, id::chart);
    const RECT grownList = Place(window, id::residuals);
    const RECT movedButton = Place(window, id::exportPng);
    EXPECT_EQ(grownChart.right - chart.right, 100);
    EXPECT_EQ(grownChart.bottom - chart.bottom, 50);
    EXPECT_EQ(grownList.left - list.left, 100);
    EXPECT_EQ(grownList.bottom - list.bottom, 50);
    EXPECT_EQ(movedButton.left - button.left, 100);
    EXPECT_EQ(movedButton.top - button.top, 50);

    const auto path = folder / "chart.png";
    ASSERT_TRUE(plot.exportPng(path));
    Gdiplus::Bitmap picture(path.c_str());
    EXPECT_EQ(LONG(picture.GetWidth()), grownChart.right - grownChart.left);
    EXPECT_EQ(LONG(picture.GetHeight()), grownChart.bottom - grownChart.top);

    // Closed, by its frame or by Escape through the thread's loop, it is kept for its next
    // showing.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunMessagesUntil([&] { return !IsWindowVisible(window); }));
    plot.show();
    EXPECT_EQ(plot.handle(), window);
    EXPECT_TRUE(IsWindowVisible(window));
    MSG escape{table, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(plot.isDialogMessage(escape));
    EXPECT_TRUE(RunMessagesUntil([&] { return !IsWindowVisible(window); }));
    MSG elsewhere{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_FALSE(plot.isDialogMessage(elsewhere));
}

// The save dialog's file name field (cmb13 of the platform's dialog).
constexpr int fileNameField = 0x47C;

TEST_F(CalibrationPlotWindowTest, ExportButtonSavesWhereTheOperatorChooses) {
    win32::CalibrationPlotWindow plot(nullptr, profile, state);
    plot.showStored();
    plot.show();
    const auto path = folder / "校正グラフ.png";
    win32::test::WhenDialogOpens([&](HWND chooser) {
        SetDlgItemTextW(chooser, fileNameField, path.c_str());
        win32::test::Click(chooser, IDOK);
    });
    win32::test::Click(plot.handle(), id::exportPng);

    Gdiplus::Bitmap picture(path.c_str());
    ASSERT_EQ(picture.GetLastStatus(), Gdiplus::Ok);
    RECT chart{};
    GetClientRect(GetDlgItem(plot.handle(), id::chart), &chart);
    EXPECT_EQ(LONG(picture.GetWidth()), chart.right);
}

// The chart as the window draws it now.
bool MarkerAt(HWND window, const presenter::CalibrationPlotModel& model, int ad) {
    const HWND chart = GetDlgItem(window, id::chart);
    RECT client{};
    GetClientRect(chart, &client);
    test::DibCanvas canvas(client.right, client.bottom, RGB(255, 255, 255));
    SendMessageW(chart, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    const win32::ChartPoint at = win32::LayOutChart(model, client.right, client.bottom)
                                     .at(ad, model::RawBearing(ad, 0, model.snapshot.sets));
    // Beside the dotted line through the live AD value.
    return Near(canvas.pixel(int(std::lround(at.x)) + 4, int(std::lround(at.y))),
                win32::chartColor::liveAd);
}

TEST_F(CalibrationPlotWindowTest, MarkerFollowsTheLiveAdWhileShown) {
    state.currentAd = 300;
    win32::CalibrationPlotWindow plot(nullptr, profile, state);
    plot.showStored();
    plot.show();
    EXPECT_TRUE(MarkerAt(plot.handle(), plot.model(), 300));
    EXPECT_FALSE(MarkerAt(plot.handle(), plot.model(), 700));

    state.currentAd = 700;
    EXPECT_TRUE(RunMessagesUntil([&] { return MarkerAt(plot.handle(), plot.model(), 700); }));
    EXPECT_FALSE(MarkerAt(plot.handle(), plot.model(), 300));
}

} // namespace
} // namespace quelvo::testing
