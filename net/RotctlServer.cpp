#include "net/RotctlServer.h"

#include "net/RotctlSession.h"

#include <future>

namespace quelvo::net {

RotctlServer::RotctlServer(RotatorPort& rotator, QObject* parent)
    : QObject(parent), rotator_(rotator),
      listener_(new RotctlListener(
          rotator,
          [this](std::uint64_t client, const ParsedLine& command) {
              handToWindow(client, command);
          },
          [this](int count) {
              clientCount_ = count;
              postToWindow([this, count] { emit clientCountChanged(count); });
          })) {
    thread_.setObjectName(QStringLiteral("rotctld"));
    listener_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, listener_, &QObject::deleteLater);
    thread_.start();
}

RotctlServer::~RotctlServer() {
    close();
    thread_.quit();
    thread_.wait();
}

template <class Work> auto RotctlServer::onServerThread(Work work) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto done = task.get_future();
    listener_->post([&task] { task(); });
    return done.get();
}

bool RotctlServer::listen(const NetworkSettings& settings) {
    struct Outcome {
        bool listening;
        quint16 port;
        std::string error;
    };
    const Outcome outcome = onServerThread([&] {
        const bool listening = listener_->listen(settings);
        return Outcome{listening, listening ? listener_->serverPort() : quint16{0},
                       listener_->errorText()};
    });
    port_ = outcome.port;
    errorText_ = outcome.error;
    return outcome.listening;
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

void RotctlServer::postToWindow(TaskQueue::Task task) {
    if (windowTasks_.push(std::move(task))) {
        QMetaObject::invokeMethod(this, "runTasks", Qt::QueuedConnection);
    }
}

void RotctlServer::runTasks() {
    windowTasks_.runAll();
}

void RotctlServer::handToWindow(std::uint64_t client, const ParsedLine& command) {
    postToWindow([this, client, command] {
        std::string reply = RunRotatorCommand(rotator_, command);
        listener_->post([listener = listener_, client, reply = std::move(reply)] {
            listener->finish(client, reply);
        });
    });
}

} // namespace quelvo::net
