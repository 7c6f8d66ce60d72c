#include "model/EquationText.h"

#include "text/TextFormat.h"

#include <charconv>

namespace quelvo::model {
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
        return text::FormatText(text::TextId::settingsLinearEquation, Fixed(sets.linear.a1, 4),
                                Fixed(sets.linear.a0, 2));
    case quadraticDegree:
        return text::FormatText(text::TextId::settingsQuadraticEquation, Fixed(sets.xx2[2], 6),
                                Fixed(sets.xx2[1], 4), Fixed(sets.xx2[0], 2));
    case cubicDegree:
        return text::FormatText(text::TextId::settingsCubicEquation, FormatCoefficient(sets.xx3[3]),
                                Fixed(sets.xx3[2], 6), Fixed(sets.xx3[1], 4),
                                Fixed(sets.xx3[0], 2));
    default:
        return {};
    }
}

} // namespace quelvo::model
