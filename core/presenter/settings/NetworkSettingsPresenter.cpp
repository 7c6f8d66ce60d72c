#include "presenter/settings/NetworkSettingsPresenter.h"

#include "base/Trim.h"
#include "dialog/NetworkSettingsTemplate.h"
#include "model/NumberText.h"
#include "net/socket/Ipv4Address.h"

#include <algorithm>

namespace quelvo::presenter {

namespace id = dialog::networkId;

namespace {

constexpr int firstPort = 1;
constexpr int lastPort = 65535;
constexpr int lastBearing = 359;

void ShowNumber(dialog::DialogView& view, int control, int value, int low, int high) {
    view.setRange(control, low, high, 1);
    view.setText(control, std::to_string(std::clamp(value, low, high)));
}

int NumberIn(const dialog::DialogView& view, int control, int low, int high) {
    return std::clamp(model::TextToInt(view.text(control)), low, high);
}

} // namespace

NetworkSettingsPresenter::NetworkSettingsPresenter(dialog::DialogView& view,
                                                   const net::NetworkSettings& values)
    : view_(view), values_(values) {
    view_.setChecked(id::enabled, values.enabled);
    view_.setText(id::address, values.address);
    ShowNumber(view_, id::port, values.port, firstPort, lastPort);
    ShowNumber(view_, id::park, values.parkBearing, 0, lastBearing);
    view_.setText(id::allow, net::JoinAllowList(values.allow));
    view_.setChecked(id::n1mmEnabled, values.n1mm.enabled);
    ShowNumber(view_, id::n1mmPort, values.n1mm.port, firstPort, lastPort);
    view_.setText(id::n1mmRotor, values.n1mm.rotor);
    view_.setChecked(id::pstEnabled, values.pstUdp.enabled);
    ShowNumber(view_, id::pstPort, values.pstUdp.port, firstPort, lastPort);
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
    net::NetworkSettings values = values_;
    values.enabled = view_.checked(id::enabled);
    values.address = std::string(base::Trim(view_.text(id::address), base::typedBlanks));
    values.port = NumberIn(view_, id::port, firstPort, lastPort);
    values.parkBearing = NumberIn(view_, id::park, 0, lastBearing);
    values.allow = net::SplitAllowList(view_.text(id::allow));
    values.n1mm.enabled = view_.checked(id::n1mmEnabled);
    values.n1mm.port = NumberIn(view_, id::n1mmPort, firstPort, lastPort);
    values.n1mm.rotor = std::string(base::Trim(view_.text(id::n1mmRotor), base::typedBlanks));
    values.pstUdp.enabled = view_.checked(id::pstEnabled);
    values.pstUdp.port = NumberIn(view_, id::pstPort, firstPort, lastPort);
    return values;
}

} // namespace quelvo::presenter
