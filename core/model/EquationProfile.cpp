#include "model/EquationProfile.h"

#include "model/EquationText.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <optional>

namespace quelvo::model {
namespace {

void LoadCoefficient(const profile::SettingsReader& settings, const profile::TextKey& key,
                     double& field) {
    if (const std::optional<double> value = LeadingNumber(settings.readText(key))) {
        field = *value;
    }
}

} // namespace

void LoadCompensationEquation(CompensationEquation& equation,
                              const profile::SettingsReader& settings) {
    CoefficientSets sets = equation.all();
    LoadCoefficient(settings, profile::keys::equationA0, sets.linear.a0);
    LoadCoefficient(settings, profile::keys::equationA1, sets.linear.a1);
    for (std::size_t k = 0; k < sets.xx2.size(); ++k) {
        LoadCoefficient(settings, profile::keys::equationXx2[k], sets.xx2[k]);
    }
    for (std::size_t k = 0; k < sets.xx3.size(); ++k) {
        LoadCoefficient(settings, profile::keys::equationXx3[k], sets.xx3[k]);
    }
    equation.setAll(sets);
}

bool WriteEquationProfile(const CoefficientSets& sets, profile::SettingsWriter& settings) {
    bool written = settings.writeText(profile::keys::equationA0, FormatCoefficient(sets.linear.a0));
    written =
        settings.writeText(profile::keys::equationA1, FormatCoefficient(sets.linear.a1)) && written;
    for (std::size_t k = 0; k < sets.xx2.size(); ++k) {
        written =
            settings.writeText(profile::keys::equationXx2[k], FormatCoefficient(sets.xx2[k])) &&
            written;
    }
    for (std::size_t k = 0; k < sets.xx3.size(); ++k) {
        written =
            settings.writeText(profile::keys::equationXx3[k], FormatCoefficient(sets.xx3[k])) &&
            written;
    }
    return written;
}

} // namespace quelvo::model
