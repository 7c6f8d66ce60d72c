#include "ui/plot/CalibrationPlotWindow.h"

#include "control/MainState.h"
#include "model/AngleConversion.h"
#include "model/EquationProfile.h"
#include "ui/common/ToQString.h"
#include "ui/settings/ApplySettings.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

namespace quelvo::ui {

namespace {

// The marker follows the live AD value as the settings dialog's field does.
constexpr std::chrono::milliseconds liveAdPeriod{200};

constexpr int lastAdCount = 1023;
constexpr double adTickInterval = 100;
constexpr double bearingTickInterval = 90;
// The bearing axis runs in whole steps of this, with at least this much room round the data.
constexpr double bearingAxisStep = 30;
constexpr double bearingAxisMargin = 10;

const std::array<const char*, 3> degreeNames{"1次式", "2次式", "3次式"};
const std::array<QColor, 3> curveColors{QColor(30, 90, 200), QColor(20, 140, 60),
                                        QColor(150, 40, 160)};
const QColor rowColor(Qt::black);
const QColor worstRowColor(220, 20, 20);
const QColor rangeEndColor(Qt::darkGray);
const QColor liveAdColor(240, 130, 0);
const QColor warningColor(200, 0, 0);
const QColor worstRowBackground(255, 220, 220);

enum ResidualColumn { rowColumn, adColumn, bearingColumn, residualColumn, residualColumns };

bool IsDegree(int degree) {
    return degree >= linearDegree && degree <= cubicDegree;
}

QString DegreeName(int degree) {
    return IsDegree(degree) ? QString::fromUtf8(degreeNames[std::size_t(degree)])
                            : QStringLiteral("補間方法なし");
}

// Residuals are shown to a tenth of a degree.
constexpr double shownResidualStep = 0.05;

// A residual to a tenth of a degree with its sign; one that rounds to nothing shows as 0.0.
QString ShownResidual(double degrees) {
    if (std::abs(degrees) < shownResidualStep) {
        return QStringLiteral("0.0");
    }
    return (degrees > 0 ? QStringLiteral("+") : QString()) + QString::number(degrees, 'f', 1);
}

// The worst row is marked only when its residual shows: rows that all lie on the curve
// have no worst one.
int MarkedWorstRow(const CalibrationCheck& check) {
    for (const RowResidual& residual : check.residuals) {
        if (residual.row == check.worstRow && std::abs(residual.degrees) >= shownResidualStep) {
            return residual.row;
        }
    }
    return 0;
}

// A row is drawn where its bearing lies nearest the selected curve (whole turns apart are
// the same bearing), so that the distance seen is its residual.
QPointF RowPoint(const CalibrationSnapshot& snapshot, const CalibrationRow& row,
                 const CalibrationCheck& check) {
    for (const RowResidual& residual : check.residuals) {
        if (residual.row == row.row) {
            return {row.ad, RawBearing(row.ad, snapshot.degree, snapshot.sets) + residual.degrees};
        }
    }
    return {row.ad, row.bearing};
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) {
        marker->setVisible(false);
    }
}

QLineSeries* AddLine(QChart& chart, const QString& name, const QPen& pen) {
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

QScatterSeries* AddPoints(QChart& chart, const QString& name, const QColor& color, double size,
                          bool ring) {
    auto* series = new QScatterSeries(&chart);
    series->setName(name);
    series->setMarkerSize(size);
    series->setColor(ring ? QColor(Qt::transparent) : color);
    series->setBorderColor(color);
    if (ring) {
        QPen pen(color);
        pen.setWidthF(2.5);
        series->setPen(pen);
    }
    chart.addSeries(series);
    return series;
}

void VerticalLine(QLineSeries& series, double ad, const QValueAxis& bearingAxis) {
    series.replace({QPointF(ad, bearingAxis.min()), QPointF(ad, bearingAxis.max())});
}

} // namespace

CalibrationPlotWindow::CalibrationPlotWindow(const SettingsReader& settings, const MainState& state,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), state_(state) {
    setWindowTitle(QStringLiteral("校正グラフ"));
    setObjectName(QStringLiteral("calibrationPlot"));
    buildChart();

    residualTable_ = new QTableWidget(0, residualColumns, this);
    residualTable_->setHorizontalHeaderLabels({QStringLiteral("行"), QStringLiteral("AD"),
                                               QStringLiteral("角度"), QStringLiteral("残差(°)")});
    residualTable_->verticalHeader()->hide();
    residualTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    residualTable_->setSelectionMode(QAbstractItemView::NoSelection);
    residualTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The chart takes the room; the list is as wide as its columns.
    residualTable_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    residualTable_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    residualTable_->setAccessibleName(QStringLiteral("各行の残差"));

    sourceLabel_ = new QLabel(this);
    warningLabel_ = new QLabel(this);
    warningLabel_->setWordWrap(true);
    warningLabel_->setAccessibleName(QStringLiteral("警告"));
    auto* exportButton = new QPushButton(QStringLiteral("PNGで保存..."), this);
    connect(exportButton, &QPushButton::clicked, this, &CalibrationPlotWindow::exportWithDialog);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("残差 (選択した補間式)"), this));
    side->addWidget(residualTable_);
    auto* top = new QHBoxLayout;
    top->addWidget(chartView_, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sourceLabel_, 1);
    bottom->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(warningLabel_);
    layout->addLayout(bottom);

    liveAdTimer_ = new QTimer(this);
    liveAdTimer_->setInterval(liveAdPeriod);
    connect(liveAdTimer_, &QTimer::timeout, this, &CalibrationPlotWindow::followLiveAd);
    resize(960, 600);
}

void CalibrationPlotWindow::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);

    for (int degree = linearDegree; degree <= cubicDegree; ++degree) {
        curves_[std::size_t(degree)] =
            AddLine(*chart_, DegreeName(degree), QPen(curveColors[std::size_t(degree)]));
    }
    QPen rangePen(rangeEndColor, 1.5, Qt::DashLine);
    rangeEnds_[0] = AddLine(*chart_, QStringLiteral("使用範囲"), rangePen);
    rangeEnds_[1] = AddLine(*chart_, QStringLiteral("使用範囲"), rangePen);
    rowPoints_ = AddPoints(*chart_, QStringLiteral("校正点"), rowColor, 9, false);
    worstRowPoint_ = AddPoints(*chart_, QStringLiteral("最大残差"), worstRowColor, 18, true);
    liveAdLine_ = AddLine(*chart_, QStringLiteral("現在のAD"), QPen(liveAdColor, 1, Qt::DotLine));
    liveAdPoint_ = AddPoints(*chart_, QStringLiteral("現在のAD"), liveAdColor, 12, false);

    adAxis_ = new QValueAxis(chart_);
    adAxis_->setTitleText(QStringLiteral("AD値"));
    adAxis_->setRange(0, lastAdCount);
    adAxis_->setTickType(QValueAxis::TicksDynamic);
    adAxis_->setTickAnchor(0);
    adAxis_->setTickInterval(adTickInterval);
    adAxis_->setLabelFormat(QStringLiteral("%.0f"));
    bearingAxis_ = new QValueAxis(chart_);
    bearingAxis_->setTitleText(QStringLiteral("角度 (°, 北から時計回り)"));
    bearingAxis_->setTickType(QValueAxis::TicksDynamic);
    bearingAxis_->setTickAnchor(0);
    bearingAxis_->setTickInterval(bearingTickInterval);
    bearingAxis_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(adAxis_, Qt::AlignBottom);
    chart_->addAxis(bearingAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(adAxis_);
        series->attachAxis(bearingAxis_);
    }
    HideFromLegend(*chart_, rangeEnds_[1]);
    HideFromLegend(*chart_, liveAdLine_);

    chartView_ = new QChartView(chart_, this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(560, 380);
}

QLineSeries& CalibrationPlotWindow::curve(int degree) const {
    return *curves_.at(std::size_t(degree));
}

QLineSeries& CalibrationPlotWindow::rangeEnd(int end) const {
    return *rangeEnds_.at(std::size_t(end));
}

void CalibrationPlotWindow::showStored() {
    const SettingsValues values = ReadSettingsValues(settings_);
    CalibrationTexts texts;
    texts.minText = values.minAdText;
    texts.maxText = values.maxAdText;
    texts.adTexts = values.adTexts;
    texts.bearingTexts = values.bearingTexts;
    CompensationEquation stored;
    LoadCompensationEquation(stored, settings_);
    display(MakeCalibrationSnapshot(texts, values.equationIndex, stored.all()),
            QStringLiteral("保存済みの校正"));
}

void CalibrationPlotWindow::showFit(const CalibrationSnapshot& snapshot) {
    display(snapshot, QStringLiteral("補間計算の結果 (OKで保存されます)"));
}

void CalibrationPlotWindow::display(const CalibrationSnapshot& snapshot, const QString& source) {
    snapshot_ = snapshot;
    check_ = CheckCalibration(snapshot_);
    sourceLabel_->setText(source + QStringLiteral(": ") + DegreeName(snapshot_.degree));

    // The bearing axis holds the curves and the rows, in whole steps.
    double lowest = INFINITY;
    double highest = -INFINITY;
    const AdInterval counts = UsableAdCounts(snapshot_.minAd, snapshot_.maxAd);
    CurvePoints points;
    for (int degree = linearDegree; degree <= cubicDegree; ++degree) {
        for (int ad = counts.first; ad <= counts.last; ++ad) {
            const double bearing = RawBearing(ad, degree, snapshot_.sets);
            points[std::size_t(degree)].append({double(ad), bearing});
            if (std::isfinite(bearing)) {
                lowest = std::min(lowest, bearing);
                highest = std::max(highest, bearing);
            }
        }
    }
    for (const CalibrationRow& row : snapshot_.rows) {
        const double bearing = RowPoint(snapshot_, row, check_).y();
        if (std::isfinite(bearing)) {
            lowest = std::min(lowest, bearing);
            highest = std::max(highest, bearing);
        }
    }
    if (!(lowest <= highest)) {
        lowest = 0;
        highest = 360;
    }
    showCurves(points, std::floor((lowest - bearingAxisMargin) / bearingAxisStep) * bearingAxisStep,
               std::ceil((highest + bearingAxisMargin) / bearingAxisStep) * bearingAxisStep);
    showRows();
    showResiduals();
    showWarnings();
    showLiveAd();
}

void CalibrationPlotWindow::showCurves(const CurvePoints& points, double lowest, double highest) {
    bearingAxis_->setRange(lowest, highest);
    for (int degree = linearDegree; degree <= cubicDegree; ++degree) {
        QLineSeries& series = curve(degree);
        series.replace(points[std::size_t(degree)]);
        const bool selected = degree == snapshot_.degree;
        QPen pen(curveColors[std::size_t(degree)], selected ? 3.5 : 1.2,
                 selected ? Qt::SolidLine : Qt::DashLine);
        series.setPen(pen);
        series.setOpacity(selected ? 1.0 : 0.6);
        series.setName(DegreeName(degree) + (selected ? QStringLiteral(" (選択)") : QString()));
    }
    const AdInterval counts = UsableAdCounts(snapshot_.minAd, snapshot_.maxAd);
    if (counts.first <= counts.last) {
        VerticalLine(*rangeEnds_[0], counts.first, *bearingAxis_);
        VerticalLine(*rangeEnds_[1], counts.last, *bearingAxis_);
    } else {
        rangeEnds_[0]->clear();
        rangeEnds_[1]->clear();
    }
}

void CalibrationPlotWindow::showRows() {
    QList<QPointF> points;
    worstRowPoint_->clear();
    const int worstRow = MarkedWorstRow(check_);
    for (const CalibrationRow& row : snapshot_.rows) {
        points.append(RowPoint(snapshot_, row, check_));
        if (row.row == worstRow) {
            worstRowPoint_->replace({points.back()});
        }
    }
    rowPoints_->replace(points);
}

void CalibrationPlotWindow::showResiduals() {
    residualTable_->setRowCount(int(snapshot_.rows.size()));
    const int worstRow = MarkedWorstRow(check_);
    for (std::size_t index = 0; index < snapshot_.rows.size(); ++index) {
        const CalibrationRow& row = snapshot_.rows[index];
        const int tableRow = int(index);
        const bool worst = row.row == worstRow;
        QString residual = index < check_.residuals.size()
                               ? ShownResidual(check_.residuals[index].degrees)
                               : QStringLiteral("-");
        if (worst) {
            residual += QStringLiteral(" ◀最大");
        }
        const QString cells[residualColumns] = {QStringLiteral("%1行目").arg(row.row),
                                                QString::number(row.ad),
                                                QString::number(row.bearing), residual};
        for (int column = 0; column < residualColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (worst) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(worstRowBackground);
            }
            residualTable_->setItem(tableRow, column, item);
        }
    }
}

void CalibrationPlotWindow::showWarnings() {
    QStringList lines;
    for (const std::string& line : CalibrationWarningLines(check_)) {
        lines << ToQString(line);
    }
    QPalette palette = warningLabel_->palette();
    palette.setColor(QPalette::WindowText,
                     lines.isEmpty() ? palette.color(QPalette::Text) : warningColor);
    warningLabel_->setPalette(palette);
    if (!IsDegree(snapshot_.degree)) {
        lines << QStringLiteral("補間方法が選ばれていません");
    }
    warningLabel_->setText(lines.isEmpty() ? QStringLiteral("警告はありません") : lines.join('\n'));
}

void CalibrationPlotWindow::followLiveAd() {
    if (state_.currentAd.load() != liveAdShown_) {
        showLiveAd();
    }
}

void CalibrationPlotWindow::showLiveAd() {
    const int ad = state_.currentAd.load();
    liveAdShown_ = ad;
    VerticalLine(*liveAdLine_, ad, *bearingAxis_);
    if (IsDegree(snapshot_.degree)) {
        liveAdPoint_->replace({QPointF(ad, RawBearing(ad, snapshot_.degree, snapshot_.sets))});
    } else {
        liveAdPoint_->clear();
    }
}

QString CalibrationPlotWindow::warningText() const {
    return warningLabel_->text();
}

QString CalibrationPlotWindow::sourceText() const {
    return sourceLabel_->text();
}

bool CalibrationPlotWindow::exportPng(const QString& path) {
    return chartView_->grab().save(path, "PNG");
}

void CalibrationPlotWindow::exportWithDialog() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("校正グラフを保存"),
                                                      QStringLiteral("calibration.png"),
                                                      QStringLiteral("PNG (*.png)"));
    if (!path.isEmpty() && !exportPng(path)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("保存できませんでした: ") + path);
    }
}

void CalibrationPlotWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showLiveAd();
    liveAdTimer_->start();
}

void CalibrationPlotWindow::hideEvent(QHideEvent* event) {
    liveAdTimer_->stop();
    QWidget::hideEvent(event);
}

} // namespace quelvo::ui
