#pragma once
// Carries the reader thread's events over to the window's thread as queued calls, so the
// reader never waits for the window. Calls still queued when the context object goes are
// dropped; the reader must have stopped before it goes.

#include "link/ReaderEvents.h"

#include <QObject>
#include <functional>
#include <string>

namespace quelvo::ui {

class ReaderEventsBridge final : public ReaderEvents {
public:
    struct Handlers {
        std::function<void(const std::string&)> directionText;
        std::function<void(const std::string&)> vLine;
        std::function<void(const std::string&)> rLine;
        std::function<void(LinkState)> linkStateChanged;
    };

    // The handlers run on context's thread.
    ReaderEventsBridge(QObject& context, Handlers handlers);

    void directionText(std::string_view text) override;
    void vLine(std::string_view text) override;
    void rLine(std::string_view text) override;
    void linkStateChanged(LinkState state) override;

private:
    void post(std::function<void()> call);

    QObject& context_;
    Handlers handlers_;
};

} // namespace quelvo::ui
