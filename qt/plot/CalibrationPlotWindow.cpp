#include "qt/plot/CalibrationPlotWindow.h"

#include "control/MainState.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "presenter/settings/SettingsPresenter.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "text/CurrentLanguage.h"
#include "text/TextFormat.h"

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
#include <cstddef>

namespace quelvo::qt {

namespace {

namespace id = dialog::plotId;
using presenter::PlotPoint;

const std::array<QColor, 3> curveColors{QColor(30, 90, 200), QColor(20, 140, 60),
                                        QColor(150, 40, 160)};
const QColor rowColor(Qt::black);
const QColor worstRowColor(220, 20, 20);
const QColor rangeEndColor(Qt::darkGray);
const QColor liveAdColor(240, 130, 0);
const QColor warningColor(200, 0, 0);
const QColor worstRowBackground(255, 220, 220);

QString TextOf(text::TextId text) {
    return ToQString(text::Text(text));
}

const dialog::Control& PlotControl(int controlId) {
    return *std::ranges::find(dialog::calibrationPlotDialog.controls, controlId,
                              &dialog::Control::id);
}

QString AccessibleName(int controlId) {
    return TextOf(PlotControl(controlId).accessibleName);
}

QList<QPointF> Points(const std::vector<PlotPoint>& points) {
    QList<QPointF> list;
    list.reserve(qsizetype(points.size()));
    for (const PlotPoint& point : points) {
        list.append({point.ad, point.bearing});
    }
    return list;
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

CalibrationPlotWindow::CalibrationPlotWindow(const profile::SettingsReader& settings,
                                             const control::MainState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), state_(state) {
    const dialog::Template& layout = dialog::CalibrationPlotDialog(text::CurrentLanguage());
    setWindowTitle(TextOf(layout.title));
    setObjectName(QStringLiteral("calibrationPlot"));
    buildChart();

    residualTable_ = new QTableWidget(0, int(dialog::plotResidualColumns.size()), this);
    QStringList headers;
    for (const text::TextId header : dialog::plotResidualColumns) {
        headers << TextOf(header);
    }
    residualTable_->setHorizontalHeaderLabels(headers);
    residualTable_->verticalHeader()->hide();
    residualTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    residualTable_->setSelectionMode(QAbstractItemView::NoSelection);
    residualTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The chart takes the room; the list is as wide as its columns.
    residualTable_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    residualTable_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    residualTable_->setAccessibleName(AccessibleName(id::residuals));

    sourceLabel_ = new QLabel(this);
    warningLabel_ = new QLabel(this);
    warningLabel_->setWordWrap(true);
    warningLabel_->setAccessibleName(AccessibleName(id::warnings));
    auto* exportButton = new QPushButton(TextOf(PlotControl(id::exportPng).caption), this);
    connect(exportButton, &QPushButton::clicked, this, &CalibrationPlotWindow::exportWithDialog);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(TextOf(PlotControl(id::residualCaption).caption), this));
    side->addWidget(residualTable_);
    auto* top = new QHBoxLayout;
    top->addWidget(chartView_, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sourceLabel_, 1);
    bottom->addWidget(exportButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addWidget(warningLabel_);
    box->addLayout(bottom);

    liveAdTimer_ = new QTimer(this);
    // The marker follows the live AD value as the settings dialog's field does.
    liveAdTimer_->setInterval(presenter::SettingsPresenter::liveAdPeriod);
    connect(liveAdTimer_, &QTimer::timeout, this, &CalibrationPlotWindow::followLiveAd);
    resize(DialogRect(layout.size).size());
}

void CalibrationPlotWindow::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);

    for (std::size_t degree = 0; degree < curves_.size(); ++degree) {
        curves_[degree] = AddLine(*chart_, QString(), QPen(curveColors[degree]));
    }
    QPen rangePen(rangeEndColor, 1.5, Qt::DashLine);
    rangeEnds_[0] = AddLine(*chart_, TextOf(text::TextId::plotRange), rangePen);
    rangeEnds_[1] = AddLine(*chart_, TextOf(text::TextId::plotRange), rangePen);
    rowPoints_ = AddPoints(*chart_, TextOf(text::TextId::plotRows), rowColor, 9, false);
    worstRowPoint_ =
        AddPoints(*chart_, TextOf(text::TextId::plotWorstRow), worstRowColor, 18, true);
    liveAdLine_ =
        AddLine(*chart_, TextOf(text::TextId::plotLiveAd), QPen(liveAdColor, 1, Qt::DotLine));
    liveAdPoint_ = AddPoints(*chart_, TextOf(text::TextId::plotLiveAd), liveAdColor, 12, false);

    adAxis_ = new QValueAxis(chart_);
    adAxis_->setTitleText(TextOf(text::TextId::plotAdAxis));
    adAxis_->setRange(0, presenter::plotLastAd);
    adAxis_->setTickType(QValueAxis::TicksDynamic);
    adAxis_->setTickAnchor(0);
    adAxis_->setTickInterval(presenter::plotAdTickInterval);
    adAxis_->setLabelFormat(QStringLiteral("%.0f"));
    bearingAxis_ = new QValueAxis(chart_);
    bearingAxis_->setTitleText(TextOf(text::TextId::plotBearingAxis));
    bearingAxis_->setTickType(QValueAxis::TicksDynamic);
    bearingAxis_->setTickAnchor(0);
    bearingAxis_->setTickInterval(presenter::plotBearingTickInterval);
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
    chartView_->setAccessibleName(AccessibleName(id::chart));
    chartView_->setMinimumSize(560, 380);
}

QLineSeries& CalibrationPlotWindow::curve(int degree) const {
    return *curves_.at(std::size_t(degree));
}

QLineSeries& CalibrationPlotWindow::rangeEnd(int end) const {
    return *rangeEnds_.at(std::size_t(end));
}

void CalibrationPlotWindow::showStored() {
    display(presenter::MakeCalibrationPlot(presenter::StoredCalibration(settings_),
                                           presenter::PlotSource::stored));
}

void CalibrationPlotWindow::showFit(const model::CalibrationSnapshot& snapshot) {
    display(presenter::MakeCalibrationPlot(snapshot, presenter::PlotSource::fitted));
}

void CalibrationPlotWindow::display(presenter::CalibrationPlotModel model) {
    model_ = std::move(model);
    sourceLabel_->setText(ToQString(model_.sourceText));
    showCurves();
    showRows();
    showResiduals();
    showWarnings();
    showLiveAd();
}

void CalibrationPlotWindow::showCurves() {
    bearingAxis_->setRange(model_.lowestBearing, model_.highestBearing);
    for (std::size_t degree = 0; degree < curves_.size(); ++degree) {
        const presenter::PlotCurve& drawn = model_.curves[degree];
        QLineSeries& series = *curves_[degree];
        series.replace(Points(drawn.points));
        QPen pen(curveColors[degree], drawn.selected ? 3.5 : 1.2,
                 drawn.selected ? Qt::SolidLine : Qt::DashLine);
        series.setPen(pen);
        series.setOpacity(drawn.selected ? 1.0 : 0.6);
        series.setName(ToQString(drawn.name));
    }
    if (model_.rangeEnds) {
        VerticalLine(*rangeEnds_[0], model_.rangeEnds->first, *bearingAxis_);
        VerticalLine(*rangeEnds_[1], model_.rangeEnds->last, *bearingAxis_);
    } else {
        rangeEnds_[0]->clear();
        rangeEnds_[1]->clear();
    }
}

void CalibrationPlotWindow::showRows() {
    rowPoints_->replace(Points(model_.rows));
    worstRowPoint_->clear();
    if (model_.worstRow) {
        worstRowPoint_->replace(Points({*model_.worstRow}));
    }
}

void CalibrationPlotWindow::showResiduals() {
    residualTable_->setRowCount(int(model_.residuals.size()));
    for (std::size_t index = 0; index < model_.residuals.size(); ++index) {
        const presenter::ResidualRow& row = model_.residuals[index];
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            auto* item = new QTableWidgetItem(ToQString(row.cells[column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row.worst) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(worstRowBackground);
            }
            residualTable_->setItem(int(index), int(column), item);
        }
    }
}

void CalibrationPlotWindow::showWarnings() {
    QPalette palette = warningLabel_->palette();
    palette.setColor(QPalette::WindowText,
                     model_.warned ? warningColor : palette.color(QPalette::Text));
    warningLabel_->setPalette(palette);
    warningLabel_->setText(ToQString(model_.warningText));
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
    if (const auto marker = presenter::LiveAdMarker(model_.snapshot, ad)) {
        liveAdPoint_->replace(Points({*marker}));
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
    const QString path = QFileDialog::getSaveFileName(this, TextOf(text::TextId::plotExportTitle),
                                                      QStringLiteral("calibration.png"),
                                                      TextOf(text::TextId::plotExportFilter));
    if (!path.isEmpty() && !exportPng(path)) {
        QMessageBox::warning(
            this, windowTitle(),
            ToQString(text::FormatText(text::TextId::plotExportFailed, path.toStdString())));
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

} // namespace quelvo::qt
