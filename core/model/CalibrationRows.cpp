#include "model/CalibrationRows.h"

#include "model/AngleConversion.h"
#include "model/Bearing.h"
#include "model/NumberText.h"
#include "text/TextFormat.h"

namespace quelvo::model {
namespace {

constexpr int adLimit = 1024; // the 10-bit converter's AD values are 0..1023

CalibrationReading Stop(std::string warning) {
    return {std::nullopt, std::move(warning)};
}

CalibrationReading Stop(text::TextId warning) {
    return Stop(std::string(text::Text(warning)));
}

} // namespace

std::string_view CutFieldText(std::string_view text) {
    return text.substr(0, fieldTextLimit);
}

CalibrationReading ReadCalibrationRows(const CalibrationTexts& texts) {
    const std::string_view minText = CutFieldText(texts.minText);
    if (minText.empty()) {
        return Stop(text::TextId::settingsEnterMinimum);
    }
    const int minimum = TextToInt(minText);
    if (minimum < 0 || minimum >= adLimit) {
        return Stop(std::string());
    }
    const std::string_view maxText = CutFieldText(texts.maxText);
    if (maxText.empty()) {
        return Stop(text::TextId::settingsEnterMaximum);
    }
    const int maximum = TextToInt(maxText);
    if (maximum < 0 || maximum >= adLimit) {
        return Stop(std::string());
    }
    if (maximum < minimum) {
        return Stop(text::TextId::settingsMinimumMaximumReversed);
    }
    return ReadCalibrationPoints(texts);
}

CalibrationReading ReadCalibrationPoints(const CalibrationTexts& texts) {
    CalibrationReading reading;
    PointList list;
    for (std::size_t row = 0; row < texts.adTexts.size(); ++row) {
        const std::string_view adText = CutFieldText(texts.adTexts[row]);
        if (adText.empty()) {
            continue;
        }
        const double ad = TextToDouble(adText);
        if (!(ad >= 0 && ad < adLimit)) {
            return Stop(text::FormatText(text::TextId::settingsBadAdValue, row + 1));
        }
        const std::string_view bearingText = CutFieldText(texts.bearingTexts[row]);
        if (bearingText.empty()) {
            continue;
        }
        const double bearing = TextToDouble(bearingText);
        if (!(bearing >= 0 && bearing < model::fullTurn)) {
            return Stop(text::FormatText(text::TextId::settingsBadBearing, row + 1));
        }
        reading.rowOfPoint[static_cast<std::size_t>(list.count)] = static_cast<int>(row) + 1;
        list.points[static_cast<std::size_t>(list.count++)] = {ad, bearing};
    }
    reading.points = list;
    return reading;
}

std::optional<std::string> ComputedBearingText(std::string_view adText, int equationIndex,
                                               const CompensationEquation& equation) {
    const std::string_view text = CutFieldText(adText);
    if (text.empty()) {
        return std::nullopt;
    }
    return std::to_string(AdToBearing(TextToDouble(text), equationIndex, equation));
}

} // namespace quelvo::model
