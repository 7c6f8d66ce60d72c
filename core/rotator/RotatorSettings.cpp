#include "rotator/RotatorSettings.h"

#include "model/DecimalText.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <cmath>

namespace quelvo::rotator {

namespace {

constexpr std::string_view hamlibDriverName = "hamlib";
constexpr std::string_view unitDriverName = "unit";
// Hamlib numbers its models from 1; a backend has 100 numbers.
constexpr int highestModel = 100000;
constexpr int highestSpeed = 4000000;
constexpr double widestOffset = 360.0;

} // namespace

RotatorSettings ReadRotatorSettings(const profile::SettingsReader& settings) {
    RotatorSettings values;
    values.driver = settings.readText(profile::keys::rotatorDriver) == hamlibDriverName
                        ? Driver::hamlib
                        : Driver::unit;
    const int model = settings.readInt(profile::keys::rotatorModel);
    values.model =
        model >= 1 && model <= highestModel ? model : profile::keys::rotatorModel.defaultValue;
    values.port = settings.readText(profile::keys::rotatorPort);
    const int speed = settings.readInt(profile::keys::rotatorSpeed);
    values.speed =
        speed >= 1 && speed <= highestSpeed ? speed : profile::keys::rotatorSpeed.defaultValue;
    const auto offset = model::ParseDecimal(settings.readText(profile::keys::rotatorOffset));
    values.offset = offset && std::abs(*offset) <= widestOffset ? *offset : 0.0;
    return values;
}

bool WriteRotatorSettings(profile::SettingsWriter& settings, const RotatorSettings& values) {
    const std::string_view driver =
        values.driver == Driver::hamlib ? hamlibDriverName : unitDriverName;
    return settings.writeText(profile::keys::rotatorDriver, driver) &&
           settings.writeInt(profile::keys::rotatorModel, values.model) &&
           settings.writeText(profile::keys::rotatorPort, values.port) &&
           settings.writeInt(profile::keys::rotatorSpeed, values.speed) &&
           settings.writeText(profile::keys::rotatorOffset, model::FixedText(values.offset, 1));
}

} // namespace quelvo::rotator
