#include "presenter/settings/SettingsProfile.h"

#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"

#include <cstddef>
#include <string>

namespace quelvo::presenter {

namespace {

// Texts reach the dialog through a 64-byte buffer.
constexpr std::size_t filledTextLimit = 63;
// The range and calibration texts are stored in at most this many bytes.
constexpr std::size_t storedTextLimit = 16;

std::string FilledText(const profile::SettingsReader& settings, const profile::TextKey& key) {
    return std::string(profile::CutUtf8(settings.readText(key), filledTextLimit));
}

void StoreText(profile::SettingsWriter& settings, const profile::TextKey& key,
               const std::string& text) {
    settings.writeText(key, profile::CutUtf8(text, storedTextLimit));
}

} // namespace

SettingsValues ReadSettingsValues(const profile::SettingsReader& settings) {
    SettingsValues values;
    values.readPeriod = settings.readInt(profile::keys::pollPeriodWhenFilling);
    values.instantTime = settings.readInt(profile::keys::nudgeTime);
    values.objectAdThreshold = settings.readInt(profile::keys::targetThreshold);
    values.timeoutSeconds = settings.readInt(profile::keys::stallTimeout);
    values.needleWidth = settings.readInt(profile::keys::needleWidth);
    for (std::size_t map = 0; map < values.needleColor.size(); ++map) {
        values.needleColor[map] = settings.readInt(profile::keys::needleColor[map]);
    }
    values.minAdText = FilledText(settings, profile::keys::minAd);
    values.maxAdText = FilledText(settings, profile::keys::maxAd);
    for (std::size_t row = 0; row < values.adTexts.size(); ++row) {
        values.adTexts[row] = FilledText(settings, profile::keys::calibrationAd[row]);
    }
    values.rotateSlant = settings.readInt(profile::keys::rotateSlant);
    for (std::size_t row = 0; row < values.bearingTexts.size(); ++row) {
        values.bearingTexts[row] = FilledText(settings, profile::keys::calibrationBearing[row]);
    }
    values.equationIndex = settings.readInt(profile::keys::degreeSelector);
    values.comPortIndex = settings.readInt(profile::keys::comPort);
    return values;
}

void WriteSettingsValues(profile::SettingsWriter& settings, const SettingsValues& values) {
    for (std::size_t map = 0; map < values.needleColor.size(); ++map) {
        settings.writeInt(profile::keys::needleColor[map], values.needleColor[map]);
    }
    settings.writeInt(profile::keys::needleWidth, values.needleWidth);
    settings.writeInt(profile::keys::pollPeriod, values.readPeriod);
    settings.writeInt(profile::keys::nudgeTime, values.instantTime);
    settings.writeInt(profile::keys::targetThreshold, values.objectAdThreshold);
    settings.writeInt(profile::keys::stallTimeout, values.timeoutSeconds);
    StoreText(settings, profile::keys::minAd, values.minAdText);
    StoreText(settings, profile::keys::maxAd, values.maxAdText);
    for (std::size_t row = 0; row < values.adTexts.size(); ++row) {
        StoreText(settings, profile::keys::calibrationAd[row], values.adTexts[row]);
    }
    settings.writeInt(profile::keys::rotateSlant, values.rotateSlant);
    for (std::size_t row = 0; row < values.bearingTexts.size(); ++row) {
        StoreText(settings, profile::keys::calibrationBearing[row], values.bearingTexts[row]);
    }
    settings.writeInt(profile::keys::degreeSelector, values.equationIndex);
    settings.writeInt(profile::keys::comPort, values.comPortIndex);
}

} // namespace quelvo::presenter
