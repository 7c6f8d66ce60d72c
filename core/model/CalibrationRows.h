#pragma once
// The calibration rows of the settings dialog as texts: reading them into points, and the
// computed bearing shown beside a row. The dialog only reads texts, shows the warnings and
// writes texts.

#include "model/CalibrationFit.h"
#include "model/CompensationEquation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::model {

// A numeric field of the dialog counts only this many bytes (its 16-byte read buffer).
inline constexpr std::size_t fieldTextLimit = 15;

// The part of a field's text that counts.
std::string_view CutFieldText(std::string_view text);

// The texts of the dialog's fields as they stand; cut to fieldTextLimit when read.
struct CalibrationTexts {
    std::string minText;
    std::string maxText;
    std::array<std::string, maxCalibrationPoints> adTexts;
    std::array<std::string, maxCalibrationPoints> bearingTexts;
};

// Either the points (rows in order, empty rows skipped) or a stop: `warning` is the text to
// show with the exclamation icon, empty for a stop without a message.
struct CalibrationReading {
    std::optional<PointList> points;
    std::string warning;
    // The row, from 1, that each point was read from.
    std::array<int, maxCalibrationPoints> rowOfPoint{};
};

// The range's texts, then the rows.
CalibrationReading ReadCalibrationRows(const CalibrationTexts& texts);
// The rows alone, whatever the range's texts hold.
CalibrationReading ReadCalibrationPoints(const CalibrationTexts& texts);

// The computed bearing shown beside a row: "%d" of AdToBearing of the AD text's number,
// nothing when the (cut) text is empty.
std::optional<std::string> ComputedBearingText(std::string_view adText, int equationIndex,
                                               const CompensationEquation& equation);

} // namespace quelvo::model
