#include "presenter/main/WindowPlacement.h"

#include "profile/ProfileKeys.h"

#include <algorithm>

namespace quelvo::presenter {

namespace {

int ReadChecked(const profile::SettingsReader& settings, const profile::IntKey& key) {
    const int value = settings.readInt(key);
    return value < 0 || value >= profile::keys::placementLimit ? key.defaultValue : value;
}

int Extent(int low, int high, const profile::IntKey& lowKey, const profile::IntKey& highKey) {
    return high > low ? high - low : highKey.defaultValue - lowKey.defaultValue;
}

} // namespace

ScreenRect ReadPlacement(const profile::SettingsReader& settings) {
    const int left = ReadChecked(settings, profile::keys::mainLeft);
    const int top = ReadChecked(settings, profile::keys::mainTop);
    const int right = ReadChecked(settings, profile::keys::mainRight);
    const int bottom = ReadChecked(settings, profile::keys::mainBottom);
    return {left, top, Extent(left, right, profile::keys::mainLeft, profile::keys::mainRight),
            Extent(top, bottom, profile::keys::mainTop, profile::keys::mainBottom)};
}

void WritePlacement(profile::SettingsWriter& settings, const ScreenRect& outer) {
    settings.writeInt(profile::keys::mainLeft, outer.left);
    settings.writeInt(profile::keys::mainTop, outer.top);
    settings.writeInt(profile::keys::mainRight, outer.left + outer.width);
    settings.writeInt(profile::keys::mainBottom, outer.top + outer.height);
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
