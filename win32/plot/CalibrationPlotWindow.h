#pragma once
// The window "校正グラフ" on Win32 (dialog/CalibrationPlotTemplate.h): the chart of the plot's
// model (presenter/CalibrationPlotModel.h) drawn with GDI+, the residual of each row with the
// worst one marked, the warnings, where the calibration came from, and the PNG export. A
// modeless window its owner keeps: made at its first showing, hidden when closed. It shows the
// stored calibration, or, while the settings dialog follows it, what 補間計算 has just
// computed.

#include "presenter/settings/CalibrationPlotModel.h"
#include "win32/common/GdiObject.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <windows.h>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::win32 {

class TemplateForm;

class CalibrationPlotWindow {
public:
    CalibrationPlotWindow(HWND owner, const profile::SettingsReader& settings,
                          const control::MainState& state);
    ~CalibrationPlotWindow();
    CalibrationPlotWindow(const CalibrationPlotWindow&) = delete;
    CalibrationPlotWindow& operator=(const CalibrationPlotWindow&) = delete;

    // Shows the window in front, made at the first call.
    void show();
    // The calibration in the profile: the EQU keys, the stored rows, range and degree.
    void showStored();
    // A fit that is not stored yet (OK in the settings dialog stores it).
    void showFit(const model::CalibrationSnapshot& snapshot);
    // Saves the chart at its size on the screen as a PNG picture; false when it could not be
    // written.
    bool exportPng(const std::filesystem::path& path);

    // The thread's message loop hands each message here first, so that the window's keys
    // work as a dialog's (Tab, Escape); true when the message was the window's and is done.
    bool isDialogMessage(MSG& message) const;

    const presenter::CalibrationPlotModel& model() const { return model_; }
    // Nothing before the first showing.
    HWND handle() const { return window_; }

private:
    void make();
    void display(presenter::CalibrationPlotModel model);
    void onInit(HWND window);
    std::optional<INT_PTR> onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<INT_PTR> onNotify(const NMHDR& header);
    bool onCommand(int id, int notification);
    void replaceListWithTable();
    void showTexts();
    void showResiduals();
    void layOut();
    void paintChart(const DRAWITEMSTRUCT& item) const;
    // The timer's look at the live AD value: the chart is drawn again only when it moved.
    void followLiveAd();
    void exportWithDialog();
    HFONT font() const;

    HWND owner_;
    const profile::SettingsReader& settings_;
    const control::MainState& state_;
    presenter::CalibrationPlotModel model_;
    int liveAdShown_ = 0;
    std::unique_ptr<TemplateForm> form_;
    // Known from the window's first message on, before form_ is.
    HWND window_ = nullptr;
    // The controls' places and the client's size as the window opened, in pixels.
    std::array<RECT, 6> openingRects_{};
    SIZE openingClient_{};
    SIZE smallestWindow_{};
    // The residual list's worst row in bold.
    GdiObject<HFONT> boldFont_;
};

} // namespace quelvo::win32
