#include "presenter/settings/CalibrationPlotModel.h"

#include "model/AngleConversion.h"
#include "model/Bearing.h"
#include "model/EquationProfile.h"
#include "presenter/settings/SettingsProfile.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace quelvo::presenter {

namespace {

// The bearing axis runs in whole steps of this, with at least this much room round the data.
constexpr double bearingAxisStep = 30;
constexpr double bearingAxisMargin = 10;
// Residuals are shown to a tenth of a degree.
constexpr double shownResidualStep = 0.05;

constexpr std::array<text::TextId, 3> degreeNames{
    text::TextId::settingsLinear, text::TextId::settingsQuadratic, text::TextId::settingsCubic};

bool IsDegree(int degree) {
    return degree >= model::linearDegree && degree <= model::cubicDegree;
}

std::string DegreeName(int degree) {
    return std::string(IsDegree(degree) ? text::Text(degreeNames[std::size_t(degree)])
                                        : text::Text(text::TextId::plotNoDegree));
}

// Six significant digits, as a number is shown in a list.
std::string Number(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

// A residual to a tenth of a degree with its sign; one that rounds to nothing shows as 0.0.
std::string ShownResidual(double degrees) {
    if (std::abs(degrees) < shownResidualStep) {
        return "0.0";
    }
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 1);
    return (degrees > 0 ? "+" : "") + std::string(buffer, result.ptr);
}

// The worst row is marked only when its residual shows: rows that all lie on the curve
// have no worst one.
int MarkedWorstRow(const model::CalibrationCheck& check) {
    for (const model::RowResidual& residual : check.residuals) {
        if (residual.row == check.worstRow && std::abs(residual.degrees) >= shownResidualStep) {
            return residual.row;
        }
    }
    return 0;
}

// A row is drawn where its bearing lies nearest the selected curve (whole turns apart are
// the same bearing), so that the distance seen is its residual.
PlotPoint RowPoint(const model::CalibrationSnapshot& snapshot, const model::CalibrationRow& row,
                   const model::CalibrationCheck& check) {
    for (const model::RowResidual& residual : check.residuals) {
        if (residual.row == row.row) {
            return {row.ad,
                    model::RawBearing(row.ad, snapshot.degree, snapshot.sets) + residual.degrees};
        }
    }
    return {row.ad, row.bearing};
}

void AddCurves(CalibrationPlotModel& model) {
    const model::AdInterval usable =
        model::UsableAdCounts(model.snapshot.minAd, model.snapshot.maxAd);
    const bool ranged = usable.first < usable.last;
    const model::AdInterval drawn = ranged ? usable : model::AdInterval{0, plotLastAd};
    if (ranged) {
        model.rangeEnds = usable;
    }
    for (int degree = model::linearDegree; degree <= model::cubicDegree; ++degree) {
        PlotCurve& curve = model.curves[std::size_t(degree)];
        curve.selected = degree == model.snapshot.degree;
        curve.name = curve.selected
                         ? text::FormatText(text::TextId::plotSelected, DegreeName(degree))
                         : DegreeName(degree);
        for (int ad = drawn.first; ad <= drawn.last; ++ad) {
            curve.points.push_back(
                {double(ad), model::RawBearing(ad, degree, model.snapshot.sets)});
        }
    }
}

void AddRows(CalibrationPlotModel& model, const model::CalibrationCheck& check) {
    const int worst = MarkedWorstRow(check);
    for (std::size_t index = 0; index < model.snapshot.rows.size(); ++index) {
        const model::CalibrationRow& row = model.snapshot.rows[index];
        model.rows.push_back(RowPoint(model.snapshot, row, check));
        std::string residual =
            index < check.residuals.size() ? ShownResidual(check.residuals[index].degrees) : "-";
        if (row.row == worst) {
            model.worstRow = model.rows.back();
            residual = text::FormatText(text::TextId::plotWorstMark, residual);
        }
        model.residuals.push_back({{text::FormatText(text::TextId::plotRow, row.row),
                                    Number(row.ad), Number(row.bearing), residual},
                                   row.row == worst});
    }
}

// The bearing axis holds the curves and the rows, in whole steps.
void FitBearingAxis(CalibrationPlotModel& model) {
    double lowest = INFINITY;
    double highest = -INFINITY;
    const auto take = [&](double bearing) {
        if (std::isfinite(bearing)) {
            lowest = std::min(lowest, bearing);
            highest = std::max(highest, bearing);
        }
    };
    for (const PlotCurve& curve : model.curves) {
        for (const PlotPoint& point : curve.points) {
            take(point.bearing);
        }
    }
    for (const PlotPoint& point : model.rows) {
        take(point.bearing);
    }
    if (!(lowest <= highest)) {
        lowest = 0;
        highest = model::fullTurn;
    }
    model.lowestBearing =
        std::floor((lowest - bearingAxisMargin) / bearingAxisStep) * bearingAxisStep;
    model.highestBearing =
        std::ceil((highest + bearingAxisMargin) / bearingAxisStep) * bearingAxisStep;
}

void AddWarnings(CalibrationPlotModel& model, const model::CalibrationCheck& check) {
    std::vector<std::string> lines = model::CalibrationWarningLines(check);
    model.warned = !lines.empty();
    if (!IsDegree(model.snapshot.degree)) {
        lines.emplace_back(text::Text(text::TextId::plotNoDegreeChosen));
    }
    for (const std::string& line : lines) {
        model.warningText += model.warningText.empty() ? line : "\n" + line;
    }
    if (lines.empty()) {
        model.warningText = text::Text(text::TextId::plotNoWarnings);
    }
}

} // namespace

CalibrationPlotModel MakeCalibrationPlot(const model::CalibrationSnapshot& snapshot,
                                         PlotSource source) {
    CalibrationPlotModel model;
    model.snapshot = snapshot;
    const model::CalibrationCheck check = model::CheckCalibration(snapshot);
    model.sourceText =
        text::FormatText(text::TextId::plotSource,
                         text::Text(source == PlotSource::stored ? text::TextId::plotStored
                                                                 : text::TextId::plotFitted),
                         DegreeName(snapshot.degree));
    AddCurves(model);
    AddRows(model, check);
    FitBearingAxis(model);
    AddWarnings(model, check);
    return model;
}

model::CalibrationSnapshot StoredCalibration(const profile::SettingsReader& settings) {
    const SettingsValues values = ReadSettingsValues(settings);
    model::CalibrationTexts texts;
    texts.minText = values.minAdText;
    texts.maxText = values.maxAdText;
    texts.adTexts = values.adTexts;
    texts.bearingTexts = values.bearingTexts;
    model::CompensationEquation stored;
    model::LoadCompensationEquation(stored, settings);
    return model::MakeCalibrationSnapshot(texts, values.equationIndex, stored.all());
}

std::optional<PlotPoint> LiveAdMarker(const model::CalibrationSnapshot& snapshot, int ad) {
    if (!IsDegree(snapshot.degree)) {
        return std::nullopt;
    }
    return PlotPoint{double(ad), model::RawBearing(ad, snapshot.degree, snapshot.sets)};
}

} // namespace quelvo::presenter
