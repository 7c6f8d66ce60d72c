// Texts typed into the calibration fields, through the whole press and both conversions:
// no crash, no undefined behaviour, and the candidates stay inside the usable AD range.
#include "model/AngleConversion.h"
#include "model/CalibrationFit.h"
#include "model/CalibrationRows.h"
#include "model/EquationProfile.h"
#include "model/EquationText.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Twelve fields separated by new lines: minimum, maximum, five AD and five bearing texts;
// whatever follows is the usable AD range for the inverse conversion.
std::string_view NextField(std::string_view& rest) {
    // Without a new line left, end is npos: substr takes the whole remainder, and rest becomes
    // empty, so further calls hand out empty fields. The test for npos matters because npos + 1
    // wraps to 0 and would return the same text again.
    const std::size_t end = rest.find('\n');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quelvo;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    model::CalibrationTexts texts;
    texts.minText = NextField(rest);
    texts.maxText = NextField(rest);
    for (std::string& text : texts.adTexts) {
        text = NextField(rest);
    }
    for (std::string& text : texts.bearingTexts) {
        text = NextField(rest);
    }
    // The length picks -1, 0 or 1. For 30 bytes the unsigned 0 - 1 wraps to the largest size_t,
    // which becomes -1 as an int.
    const int rotateSlant = size % 3 - 1;

    const model::CalibrationReading reading = model::ReadCalibrationRows(texts);
    if (!reading.points) {
        return 0;
    }
    const model::CalibrationFit fit = model::FitCalibrationPoints(*reading.points, rotateSlant);
    if (!fit.sets) {
        return 0;
    }
    model::CompensationEquation equation;
    equation.setAll(*fit.sets);
    testing::FakeSettings profile;
    model::WriteEquationProfile(*fit.sets, profile);
    model::LoadCompensationEquation(equation, profile);
    // These two texts do not pass through ReadCalibrationRows, so the limits may be reversed, not
    // numeric or, when the input has ended, empty.
    const std::string_view minText = NextField(rest);
    const std::string_view maxText = NextField(rest);
    profile.set(profile::keys::minAd, minText);
    profile.set(profile::keys::maxAd, maxText);
    const double min = model::TextToDouble(minText);
    const double max = model::TextToDouble(maxText);
    for (int degree = model::linearDegree; degree <= model::cubicDegree; ++degree) {
        model::FormatEquationText(degree, *fit.sets);
        for (const std::string& adText : texts.adTexts) {
            model::ComputedBearingText(adText, degree, equation);
        }
        // BearingToAdCandidates takes no degree, so the choice reaches it through the profile and
        // must be stored before the bearings are tried.
        profile.set(profile::keys::degreeSelector, degree);
        for (const double bearing : {0.0, 90.5, 359.0}) {
            const model::AdCandidates found =
                model::BearingToAdCandidates(bearing, equation, profile);
            for (int i = 0; i < found.count; ++i) {
                const double u = found.values[static_cast<std::size_t>(i)];
                // A NaN compares false with both limits, so the finite check is what catches it.
                // Aborting turns a wrong candidate into a crash that the fuzzer reports.
                if (!std::isfinite(u) || u < min || u > max) {
                    std::abort();
                }
                model::AdToBearing(u, degree, equation);
            }
        }
    }
    return 0;
}
