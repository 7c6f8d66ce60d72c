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

std::string FilledText(const SettingsReader& settings, const TextKey& key) {
    return std::string(CutUtf8(settings.readText(key), filledTextLimit));
}

void StoreText(SettingsWriter& settings, const TextKey& key, const std::string& text) {
    settings.writeText(key, CutUtf8(text, storedTextLimit));
}

} // namespace

SettingsValues ReadSettingsValues(const SettingsReader& settings) {
    SettingsValues values;
    values.readPeriod = settings.readInt(keys::pollPeriodWhenFilling);
    values.instantTime = settings.readInt(keys::nudgeTime);
    values.objectAdThreshold = settings.readInt(keys::targetThreshold);
    values.timeoutSeconds = settings.readInt(keys::stallTimeout);
    values.needleWidth = settings.readInt(keys::needleWidth);
    for (std::size_t map = 0; map < values.needleColor.size(); ++map) {
        values.needleColor[map] = settings.readInt(keys::needleColor[map]);
    }
    values.minAdText = FilledText(settings, keys::minAd);
    values.maxAdText = FilledText(settings, keys::maxAd);
    for (std::size_t row = 0; row < values.adTexts.size(); ++row) {
        values.adTexts[row] = FilledText(settings, keys::calibrationAd[row]);
    }
    values.rotateSlant = settings.readInt(keys::rotateSlant);
    for (std::size_t row = 0; row < values.bearingTexts.size(); ++row) {
        values.bearingTexts[row] = FilledText(settings, keys::calibrationBearing[row]);
    }
    values.equationIndex = settings.readInt(keys::degreeSelector);
    values.comPortIndex = settings.readInt(keys::comPort);
    return values;
}

void WriteSettingsValues(SettingsWriter& settings, const SettingsValues& values) {
    for (std::size_t map = 0; map < values.needleColor.size(); ++map) {
        settings.writeInt(keys::needleColor[map], values.needleColor[map]);
    }
    settings.writeInt(keys::needleWidth, values.needleWidth);
    settings.writeInt(keys::pollPeriod, values.readPeriod);
    settings.writeInt(keys::nudgeTime, values.instantTime);
    settings.writeInt(keys::targetThreshold, values.objectAdThreshold);
    settings.writeInt(keys::stallTimeout, values.timeoutSeconds);
    StoreText(settings, keys::minAd, values.minAdText);
    StoreText(settings, keys::maxAd, values.maxAdText);
    for (std::size_t row = 0; row < values.adTexts.size(); ++row) {
        StoreText(settings, keys::calibrationAd[row], values.adTexts[row]);
    }
    settings.writeInt(keys::rotateSlant, values.rotateSlant);
    for (std::size_t row = 0; row < values.bearingTexts.size(); ++row) {
        StoreText(settings, keys::calibrationBearing[row], values.bearingTexts[row]);
    }
    settings.writeInt(keys::degreeSelector, values.equationIndex);
    settings.writeInt(keys::comPort, values.comPortIndex);
}

} // namespace quelvo::presenter
