#include "ui/WindowPlacement.h"

#include "profile/ProfileKeys.h"

#include <algorithm>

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

void WritePlacement(SettingsWriter& settings, const QRect& outer) {
    settings.writeInt(keys::mainLeft, outer.x());
    settings.writeInt(keys::mainTop, outer.y());
    settings.writeInt(keys::mainRight, outer.x() + outer.width());
    settings.writeInt(keys::mainBottom, outer.y() + outer.height());
}

QRect ClientGeometry(const QRect& outer, const QMargins& frame) {
    const QRect client = outer.marginsRemoved(frame);
    return {client.topLeft(), QSize(std::max(client.width(), 1), std::max(client.height(), 1))};
}

QRect OuterGeometry(const QRect& client, const QMargins& frame) {
    return client.marginsAdded(frame);
}

} // namespace quelvo::ui
