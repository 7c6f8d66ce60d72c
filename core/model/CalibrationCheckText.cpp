/*
 * Words the findings of a calibration check for the user. Turn-backs and then unreachable bearings
 * are appended by one shared helper, so the plot's lines and the fit's message agree on them; only
 * the plot's lines go on to name the wild rows.
 */
#include "model/CalibrationCheck.h"
#include "text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace quelvo::model {
namespace {

// One decimal, '.' as the point whatever the process locale.
std::string OneDecimal(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end comes from result.ptr. Residuals from
    // CheckCalibration are at most 180 degrees, well within the buffer.
    return std::string(buffer, result.ptr);
}

std::string TurnBackLine(const AdInterval& interval) {
    return text::FormatText(text::TextId::calibrationTurnsBack, interval.first, interval.last);
}

std::string UnreachableLine(const BearingInterval& interval) {
    // The bearings are worded first, as one number or two, then set into the sentence. A run
    // across north passes its start first, such as 350 and 10.
    const std::string bearings =
        interval.first == interval.last
            ? text::FormatText(text::TextId::calibrationBearing, interval.first)
            : text::FormatText(text::TextId::calibrationBearings, interval.first, interval.last);
    return text::FormatText(text::TextId::calibrationUnreachable, bearings);
}

std::string WildRowLine(const RowResidual& residual) {
    // The sign is dropped: a residual of -7.3 shows as 7.3.
    return text::FormatText(text::TextId::calibrationWildRow, residual.row,
                            OneDecimal(std::abs(residual.degrees)));
}

void AppendFitWarnings(const CalibrationCheck& check, std::vector<std::string>& lines) {
    for (const AdInterval& interval : check.turnBacks) {
        lines.push_back(TurnBackLine(interval));
    }
    for (const BearingInterval& interval : check.unreachable) {
        lines.push_back(UnreachableLine(interval));
    }
}

} // namespace

std::vector<std::string> CalibrationWarningLines(const CalibrationCheck& check) {
    std::vector<std::string> lines;
    AppendFitWarnings(check, lines);
    for (const RowResidual& residual : check.wildRows) {
        lines.push_back(WildRowLine(residual));
    }
    return lines;
}

std::string FitWarningMessage(const CalibrationCheck& check) {
    std::vector<std::string> lines;
    AppendFitWarnings(check, lines);
    std::string message;
    for (const std::string& line : lines) {
        // The break goes before each line but the first, so the message has no trailing newline.
        message += message.empty() ? line : "\n" + line;
    }
    return message;
}

} // namespace quelvo::model
