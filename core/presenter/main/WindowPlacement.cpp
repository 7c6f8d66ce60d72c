#include "presenter/main/WindowPlacement.h"

#include "profile/ProfileKeys.h"

#include <algorithm>

namespace quelvo::presenter {

namespace {

int ReadChecked(const SettingsReader& settings, const IntKey& key) {
    const int value = settings.readInt(key);
    return value < 0 || value >= keys::placementLimit ? key.defaultValue : value;
}

int Extent(int low, int high, const IntKey& lowKey, const IntKey& highKey) {
    return high > low ? high - low : highKey.defaultValue - lowKey.defaultValue;
}

} // namespace

ScreenRect ReadPlacement(const SettingsReader& settings) {
    const int left = ReadChecked(settings, keys::mainLeft);
    const int top = ReadChecked(settings, keys::mainTop);
    const int right = ReadChecked(settings, keys::mainRight);
    const int bottom = ReadChecked(settings, keys::mainBottom);
    return {left, top, Extent(left, right, keys::mainLeft, keys::mainRight),
            Extent(top, bottom, keys::mainTop, keys::mainBottom)};
}

void WritePlacement(SettingsWriter& settings, const ScreenRect& outer) {
    settings.writeInt(keys::mainLeft, outer.left);
    settings.writeInt(keys::mainTop, outer.top);
    settings.writeInt(keys::mainRight, outer.left + outer.width);
    settings.writeInt(keys::mainBottom, outer.top + outer.height);
}

ScreenRect ClientGeometry(const ScreenRect& outer, const FrameMargins& frame) {
    return {outer.left + frame.left, outer.top + frame.top,
            std::max(outer.width - frame.left - frame.right, 1),
            std::max(outer.height - frame.top - frame.bottom, 1)};
}

ScreenRect OuterGeometry(const ScreenRect& client, const FrameMargins& frame) {
    return {client.left - frame.left, client.top - frame.top,
            client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

} // namespace quelvo::presenter
