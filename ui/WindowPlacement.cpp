#include "ui/WindowPlacement.h"

#include "profile/ProfileKeys.h"

namespace quelvo::ui {

namespace {

int readChecked(const SettingsReader& settings, const IntKey& key) {
    const int value = settings.readInt(key);
    return value < 0 || value >= keys::placementLimit ? key.defaultValue : value;
}

int extent(int low, int high, const IntKey& lowKey, const IntKey& highKey) {
    return high > low ? high - low : highKey.defaultValue - lowKey.defaultValue;
}

} // namespace

QRect ReadPlacement(const SettingsReader& settings) {
    const int left = readChecked(settings, keys::mainLeft);
    const int top = readChecked(settings, keys::mainTop);
    const int right = readChecked(settings, keys::mainRight);
    const int bottom = readChecked(settings, keys::mainBottom);
    return {left, top, extent(left, right, keys::mainLeft, keys::mainRight),
            extent(top, bottom, keys::mainTop, keys::mainBottom)};
}

void WritePlacement(SettingsWriter& settings, const QRect& restored) {
    settings.writeInt(keys::mainLeft, restored.x());
    settings.writeInt(keys::mainTop, restored.y());
    settings.writeInt(keys::mainRight, restored.x() + restored.width());
    settings.writeInt(keys::mainBottom, restored.y() + restored.height());
}

} // namespace quelvo::ui
