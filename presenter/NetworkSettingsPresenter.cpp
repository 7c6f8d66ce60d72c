#include "presenter/NetworkSettingsPresenter.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "model/NumberText.h"
#include "net/Ipv4Address.h"
#include "presenter/EntryText.h"

#include <algorithm>

namespace quelvo::presenter {

namespace id = dialog::networkId;

namespace {

constexpr int firstPort = 1;
constexpr int lastPort = 65535;
constexpr int lastBearing = 359;

int NumberIn(const dialog::DialogView& view, int control, int low, int high) {
    return std::clamp(TextToInt(view.text(control)), low, high);
}

} // namespace

NetworkSettingsPresenter::NetworkSettingsPresenter(dialog::DialogView& view,
                                                   const net::NetworkSettings& values)
    : view_(view) {
    view_.setChecked(id::enabled, values.enabled);
    view_.setText(id::address, values.address);
    view_.setRange(id::port, firstPort, lastPort, 1);
    view_.setText(id::port, std::to_string(std::clamp(values.port, firstPort, lastPort)));
    view_.setRange(id::park, 0, lastBearing, 1);
    view_.setText(id::park, std::to_string(std::clamp(values.parkBearing, 0, lastBearing)));
    view_.setText(id::allow, net::JoinAllowList(values.allow));
    changed(id::address);
}

void NetworkSettingsPresenter::changed(int control) {
    if (control == id::address || control == id::allow) {
        view_.enable(dialog::okId, isAcceptable());
    }
}

bool NetworkSettingsPresenter::isAcceptable() const {
    const net::NetworkSettings values = settings();
    return net::ParseIpv4(values.address) &&
           std::ranges::all_of(values.allow, [](const std::string& entry) {
               return net::ParseClientAddress(entry).has_value();
           });
}

net::NetworkSettings NetworkSettingsPresenter::settings() const {
    net::NetworkSettings values;
    values.enabled = view_.checked(id::enabled);
    values.address = std::string(TrimmedEntry(view_.text(id::address)));
    values.port = NumberIn(view_, id::port, firstPort, lastPort);
    values.parkBearing = NumberIn(view_, id::park, 0, lastBearing);
    values.allow = net::SplitAllowList(view_.text(id::allow));
    return values;
}

} // namespace quelvo::presenter
