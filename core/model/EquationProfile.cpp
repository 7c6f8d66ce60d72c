#include "model/EquationProfile.h"

#include "model/EquationText.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <optional>

namespace quelvo {
namespace {

void LoadCoefficient(const SettingsReader& settings, const TextKey& key, double& field) {
    if (const std::optional<double> value = LeadingNumber(settings.readText(key))) {
        field = *value;
    }
}

} // namespace

void LoadCompensationEquation(CompensationEquation& equation, const SettingsReader& settings) {
    CoefficientSets sets = equation.all();
    LoadCoefficient(settings, keys::equationA0, sets.linear.a0);
    LoadCoefficient(settings, keys::equationA1, sets.linear.a1);
    for (std::size_t k = 0; k < sets.xx2.size(); ++k) {
        LoadCoefficient(settings, keys::equationXx2[k], sets.xx2[k]);
    }
    for (std::size_t k = 0; k < sets.xx3.size(); ++k) {
        LoadCoefficient(settings, keys::equationXx3[k], sets.xx3[k]);
    }
    equation.setAll(sets);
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
