#include "net/rotctl/RotctlServer.h"

#include "net/rotctl/RotctlSession.h"

#include <future>

namespace quelvo::net {

RotctlServer::RotctlServer(rotator::Rotator& rotator, base::Dispatcher& window,
                           ClientCountListener clientCountChanged)
    : rotator_(rotator), window_(window), clientCountChanged_(std::move(clientCountChanged)),
      listener_(std::make_unique<RotctlListener>(
          rotator,
          [this](std::uint64_t client, const ParsedLine& command) {
              handToWindow(client, command);
          },
          [this](int count) {
              clientCount_ = count;
              toWindow([this, count] {
                  if (clientCountChanged_) {
                      clientCountChanged_(count);
                  }
              });
          })) {}

RotctlServer::~RotctlServer() {
    // Ends the thread and closes every client first: nothing is handed over after it.
    listener_.reset();
}

template <class Work> auto RotctlServer::onServerThread(Work work) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto done = task.get_future();
    listener_->post([&task] { task(); });
    return done.get();
}

bool RotctlServer::listen(const NetworkSettings& settings) {
    struct Outcome {
        std::uint16_t port;
        std::string error;
    };
    const Outcome outcome = onServerThread([&] {
        const std::uint16_t port = listener_->listen(settings);
        return Outcome{port, listener_->errorText()};
    });
    port_ = outcome.port;
    errorText_ = outcome.error;
    return port_ != 0;
}

void RotctlServer::close() {
    onServerThread([this] { listener_->close(); });
    port_ = 0;
}

void RotctlServer::setClock(Clock clock) {
    onServerThread([&] { listener_->setClock(std::move(clock)); });
}

void RotctlServer::closeIdleClients() {
    onServerThread([this] { listener_->closeIdleClients(); });
}

void RotctlServer::toWindow(std::function<void()> task) {
    window_.post([alive = std::weak_ptr<const bool>(alive_), task = std::move(task)] {
        if (!alive.expired()) {
            task();
        }
    });
}

void RotctlServer::handToWindow(std::uint64_t client, const ParsedLine& command) {
    toWindow([this, client, command] {
        std::string reply = RunRotatorCommand(rotator_, command);
        listener_->post([listener = listener_.get(), client, reply = std::move(reply)] {
            listener->finish(client, reply);
        });
    });
}

} // namespace quelvo::net
