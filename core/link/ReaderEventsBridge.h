#pragma once
// Carries the reader thread's events over to the window's thread through its dispatcher, so
// the reader never waits for the window. The reader must have stopped before the bridge goes.

#include "base/Dispatcher.h"
#include "link/ReaderEvents.h"

#include <functional>
#include <string>

namespace quelvo::link {

class ReaderEventsBridge final : public ReaderEvents {
public:
    struct Handlers {
        std::function<void(const std::string&)> directionText;
        std::function<void(const std::string&)> vLine;
        std::function<void(const std::string&)> rLine;
        std::function<void(LinkState)> linkStateChanged;
    };

    // The handlers run on the dispatcher's thread.
    ReaderEventsBridge(base::Dispatcher& windowThread, Handlers handlers);

    void directionText(std::string_view text) override;
    void vLine(std::string_view text) override;
    void rLine(std::string_view text) override;
    void linkStateChanged(LinkState state) override;

private:
    base::Dispatcher& windowThread_;
    Handlers handlers_;
};

} // namespace quelvo::link
