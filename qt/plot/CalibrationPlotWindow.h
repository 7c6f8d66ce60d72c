#pragma once
// The window "校正グラフ" (dialog/CalibrationPlotDialog.h): it draws the plot's model
// (presenter/CalibrationPlotModel.h), the calibration as AD value against bearing, and
// exports the chart. It shows the stored calibration, or, while the settings dialog follows
// it, what 補間計算 has just computed.

#include "presenter/settings/CalibrationPlotModel.h"
#include "text/TextId.h"

#include <QWidget>
#include <array>
#include <optional>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QTableWidget;
class QTimer;
class QValueAxis;

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::qt {

class CalibrationPlotWindow final : public QWidget {
    Q_OBJECT

public:
    CalibrationPlotWindow(const profile::SettingsReader& settings, const control::MainState& state,
                          QWidget* parent = nullptr);

    // The calibration in the profile: the EQU keys, the stored rows, range and degree.
    void showStored();
    // A fit that is not stored yet (OK in the settings dialog stores it).
    void showFit(const model::CalibrationSnapshot& snapshot);
    // Moves the marker to the live AD value; the window calls it while it is shown.
    void showLiveAd();
    // Saves the chart as a PNG picture; false when it could not be written.
    bool exportPng(const QString& path);

    const presenter::CalibrationPlotModel& model() const { return model_; }
    QChart& chart() const { return *chart_; }
    // The curve of a degree selector (0..2).
    QLineSeries& curve(int degree) const;
    QScatterSeries& rowPoints() const { return *rowPoints_; }
    QScatterSeries& worstRowPoint() const { return *worstRowPoint_; }
    QLineSeries& rangeEnd(int end) const; // 0: minimum, 1: maximum
    QScatterSeries& liveAdPoint() const { return *liveAdPoint_; }
    QTableWidget& residualTable() const { return *residualTable_; }
    QString warningText() const;
    QString sourceText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildChart();
    void display(presenter::CalibrationPlotModel model);
    void showCurves();
    // The timer's look at the live AD value: the chart is redrawn only when it moved.
    void followLiveAd();
    void showRows();
    void showResiduals();
    void showWarnings();
    void exportWithDialog();

    const profile::SettingsReader& settings_;
    const control::MainState& state_;
    presenter::CalibrationPlotModel model_;

    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QValueAxis* adAxis_ = nullptr;
    QValueAxis* bearingAxis_ = nullptr;
    std::array<QLineSeries*, 3> curves_{};
    QScatterSeries* rowPoints_ = nullptr;
    QScatterSeries* worstRowPoint_ = nullptr;
    std::array<QLineSeries*, 2> rangeEnds_{};
    QScatterSeries* liveAdPoint_ = nullptr;
    QLineSeries* liveAdLine_ = nullptr;
    QTableWidget* residualTable_ = nullptr;
    QLabel* sourceLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QTimer* liveAdTimer_ = nullptr;
    std::optional<int> liveAdShown_;
};

} // namespace quelvo::qt
