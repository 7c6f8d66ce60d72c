#include "app/ProfileKeys.h"
#include "app/Settings.h"
#include "model/CalibrationFit.h"

#include <charconv>

namespace quelvo {
namespace {

// printf's %.<precision>f or %.<precision>e in the "C" locale, whatever the process locale.
std::string Printf(double value, std::chars_format format, int precision) {
    char buffer[400]; // %f of the largest double needs 309 digits before the point
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

std::string Fixed(double value, int precision) {
    return Printf(value, std::chars_format::fixed, precision);
}

} // namespace

std::string FormatCoefficient(double value) {
    return Printf(value, std::chars_format::scientific, 6);
}

std::string FormatEquationText(int equationIndex, const CoefficientSets& sets) {
    switch (equationIndex) {
    case linearDegree:
        return "Angle = " + Fixed(sets.linear.a1, 4) + "*AD + " + Fixed(sets.linear.a0, 2);
    case quadraticDegree:
        return "Angle = " + Fixed(sets.xx2[2], 6) + "*AD*AD + " + Fixed(sets.xx2[1], 4) + "*AD + " +
               Fixed(sets.xx2[0], 2);
    case cubicDegree:
        return "Angle = " + FormatCoefficient(sets.xx3[3]) + "*AD*AD*AD + " +
               Fixed(sets.xx3[2], 6) + "*AD*AD + " + Fixed(sets.xx3[1], 4) + "*AD + " +
               Fixed(sets.xx3[0], 2);
    default:
        return {};
    }
}

bool WriteEquationProfile(const CoefficientSets& sets, SettingsWriter& settings) {
    bool written = settings.writeText(keys::equationA0, FormatCoefficient(sets.linear.a0));
    written = settings.writeText(keys::equationA1, FormatCoefficient(sets.linear.a1)) && written;
    for (std::size_t k = 0; k < sets.xx2.size(); ++k) {
        written =
            settings.writeText(keys::equationXx2[k], FormatCoefficient(sets.xx2[k])) && written;
    }
    for (std::size_t k = 0; k < sets.xx3.size(); ++k) {
        written =
            settings.writeText(keys::equationXx3[k], FormatCoefficient(sets.xx3[k])) && written;
    }
    return written;
}

} // namespace quelvo
