#include "ui/ReaderEventsBridge.h"

#include <QMetaObject>
#include <utility>

namespace quelvo::ui {

ReaderEventsBridge::ReaderEventsBridge(QObject& context, Handlers handlers)
    : context_(context), handlers_(std::move(handlers)) {}

void ReaderEventsBridge::directionText(std::string_view text) {
    post([this, text = std::string(text)] { handlers_.directionText(text); });
}

void ReaderEventsBridge::vLine(std::string_view text) {
    post([this, text = std::string(text)] { handlers_.vLine(text); });
}

void ReaderEventsBridge::rLine(std::string_view text) {
    post([this, text = std::string(text)] { handlers_.rLine(text); });
}

void ReaderEventsBridge::linkStateChanged(LinkState state) {
    post([this, state] { handlers_.linkStateChanged(state); });
}

void ReaderEventsBridge::post(std::function<void()> call) {
    QMetaObject::invokeMethod(&context_, std::move(call), Qt::QueuedConnection);
}

} // namespace quelvo::ui
