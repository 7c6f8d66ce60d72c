#pragma once
// What the rotctld settings dialog decides: the first values, the ranges of the numbers,
// OK offered only while the address and every allowed client are addresses the server can
// use, and the values OK hands back. The caller stores them and restarts the server.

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
};

} // namespace quelvo::presenter
