/*
 * Copies what each event carries into a closure and posts it to the window's dispatcher, which
 * runs the matching handler there.
 */
#include "link/ReaderEventsBridge.h"

#include <utility>

namespace quelvo::link {

ReaderEventsBridge::ReaderEventsBridge(base::Dispatcher& windowThread, Handlers handlers)
    : windowThread_(windowThread), handlers_(std::move(handlers)) {}

void ReaderEventsBridge::directionText(std::string_view text) {
    // The view ends with this call, so the closure owns a string; it holds a bare this, so the
    // bridge must outlive the queued closures.
    windowThread_.post([this, text = std::string(text)] { handlers_.directionText(text); });
}

void ReaderEventsBridge::vLine(std::string_view text) {
    windowThread_.post([this, text = std::string(text)] { handlers_.vLine(text); });
}

void ReaderEventsBridge::rLine(std::string_view text) {
    windowThread_.post([this, text = std::string(text)] { handlers_.rLine(text); });
}

void ReaderEventsBridge::linkStateChanged(LinkState state) {
    windowThread_.post([this, state] { handlers_.linkStateChanged(state); });
}

} // namespace quelvo::link
