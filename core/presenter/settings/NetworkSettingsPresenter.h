#pragma once
// What the network settings dialog decides: the first values, the ranges of the numbers,
// OK offered only while the address and every allowed client are addresses the server can
// use, and the values OK hands back, with those the dialog does not show as they came. The
// caller stores them and restarts the rotctld server and the UDP listeners.

#include "dialog/DialogView.h"
#include "net/NetworkSettings.h"

namespace quelvo::presenter {

class NetworkSettingsPresenter {
public:
    NetworkSettingsPresenter(dialog::DialogView& view, const net::NetworkSettings& values);

    // The control `id` has a new value.
    void changed(int id);
    bool isAcceptable() const;
    net::NetworkSettings settings() const;

private:
    dialog::DialogView& view_;
    net::NetworkSettings values_;
};

} // namespace quelvo::presenter
