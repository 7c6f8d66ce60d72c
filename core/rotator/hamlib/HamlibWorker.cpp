#include "rotator/hamlib/HamlibWorker.h"

#include "base/Dispatcher.h"
#include "base/NumberLocale.h"
#include "base/ThreadName.h"
#include "rotator/hamlib/ControllerCommandQueue.h"
#include "rotator/hamlib/HamlibController.h"
#include "rotator/hamlib/HamlibErrors.h"
#include "rotator/hamlib/HamlibLog.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace quelvo::rotator {

struct HamlibWorker::WindowSide {
    Events events;
    bool alive = true;
    std::uint64_t session = 0;
};

struct HamlibWorker::Shared {
    explicit Shared(link::WindowWatchdog::Now now) : watchdog(std::move(now)) {}

    std::mutex mutex;
    std::condition_variable changed;
    ControllerCommandQueue queue;
    bool going = false;
    bool finished = false;
    // Told of every move and stop and of the window's heartbeat.
    link::WindowWatchdog watchdog;
    // nullptr once the worker has gone: nothing is posted after that.
    base::Dispatcher* window = nullptr;
    std::shared_ptr<WindowSide> windowSide;
};

namespace {

using Kind = ControllerCommand::Kind;
using Shared = HamlibWorker::Shared;
using Events = ControllerLink::Events;

constexpr const char* threadName = "hamlib";

// Worker thread: hands an event to the window's thread, where it runs only while the opening
// of the link it belongs to lasts.
void Post(Shared& shared, std::uint64_t session, std::function<void(const Events&)> deliver) {
    const std::lock_guard lock(shared.mutex);
    if (shared.window == nullptr) {
        return;
    }
    shared.window->post([side = shared.windowSide, session, deliver = std::move(deliver)] {
        if (side->alive && side->session == session) {
            deliver(side->events);
        }
    });
}

class CommandRunner {
public:
    explicit CommandRunner(Shared& shared) : shared_(shared) {}

    void run(const ControllerCommand& command) {
        if (command.kind == Kind::open) {
            open(command);
            return;
        }
        if (!controller_.isOpen()) {
            // Closed, or failed and not yet reopened: nothing reaches a controller.
            return;
        }
        switch (command.kind) {
        case Kind::readPosition:
            readPosition(command);
            return;
        case Kind::setPosition:
            check(controller_.setPosition(command.azimuth), command);
            return;
        case Kind::move:
            check(controller_.move(command.direction), command);
            return;
        case Kind::stop:
            check(controller_.stop(), command);
            return;
        case Kind::close:
            controller_.close();
            return;
        case Kind::open:
            return;
        }
    }

private:
    void open(const ControllerCommand& command) {
        auto opened = controller_.open(command.place);
        if (auto* caps = std::get_if<ControllerCaps>(&opened)) {
            Post(shared_, command.session,
                 [caps = *caps](const Events& events) { events.opened(caps); });
        } else {
            fail(command.session, std::get<std::string>(std::move(opened)));
        }
    }

    void readPosition(const ControllerCommand& command) {
        double azimuth = 0.0;
        const int read = controller_.readPosition(azimuth);
        if (read >= 0) {
            Post(shared_, command.session,
                 [azimuth](const Events& events) { events.position(azimuth); });
        } else {
            // A position that cannot be read leaves the driver nothing to show or to stop by.
            check(read, command, Refusal::fails);
        }
    }

    enum class Refusal { logged, fails };

    void check(int result, const ControllerCommand& command, Refusal refusal = Refusal::logged) {
        if (result >= 0) {
            return;
        }
        if (!MeansControllerGone(result) && refusal == Refusal::logged) {
            base::log::Warning(hamlibLog) << "refused: " << HamlibErrorText(result);
            return;
        }
        // A stop that timed out would only time out again.
        controller_.close(command.kind != Kind::stop);
        fail(command.session, HamlibErrorText(result));
    }

    void fail(std::uint64_t session, std::string error) {
        base::log::Debug(hamlibLog) << "failed: " << error;
        Post(shared_, session,
             [error = std::move(error)](const Events& events) { events.failed(error); });
    }

    Shared& shared_;
    HamlibController controller_;
};

// Worker thread: the next command to run, or nothing once the worker is going. A move waits
// out its reversal pause here, and gives way to any command but a read meanwhile. While a
// move runs the worker wakes each heartbeat to ask whether the window's thread still answers,
// and stops the rotator itself when it does not.
std::optional<ControllerCommand> NextCommand(Shared& shared) {
    std::unique_lock lock(shared.mutex);
    for (;;) {
        const auto ready = [&] { return shared.going || !shared.queue.empty(); };
        if (shared.watchdog.turning()) {
            if (!shared.changed.wait_for(lock, link::WindowWatchdog::heartbeatInterval, ready)) {
                if (shared.watchdog.shouldStop()) {
                    base::log::Warning(hamlibLog)
                        << "the window does not answer while the rotator turns; stopped";
                    return ControllerCommand(Kind::stop);
                }
                continue;
            }
        } else {
            shared.changed.wait(lock, ready);
        }
        if (shared.going) {
            return std::nullopt;
        }
        ControllerCommand command = *shared.queue.pop();
        if (command.kind != Kind::move || command.delay <= std::chrono::milliseconds::zero()) {
            return command;
        }
        const bool cutShort = shared.changed.wait_for(
            lock, command.delay, [&] { return shared.going || shared.queue.holdsMoveCanceller(); });
        if (!cutShort) {
            return command;
        }
    }
}

void RunWorker(const std::shared_ptr<Shared>& shared) {
    {
        CommandRunner runner(*shared);
        while (const auto command = NextCommand(*shared)) {
            runner.run(*command);
        }
    }
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}

} // namespace

HamlibWorker::HamlibWorker(base::Dispatcher& window, Events events, link::WindowWatchdog::Now now)
    : shared_(std::make_shared<Shared>(std::move(now))),
      windowSide_(std::make_shared<WindowSide>(WindowSide{std::move(events)})) {
    // Hamlib's network client writes its numbers in the process's LC_NUMERIC.
    base::KeepNumbersInCLocale();
    shared_->window = &window;
    shared_->windowSide = windowSide_;
    thread_ = std::thread(RunWorker, shared_);
    base::NameThread(thread_, threadName);
}

HamlibWorker::~HamlibWorker() {
    windowSide_->alive = false;
    std::unique_lock lock(shared_->mutex);
    shared_->window = nullptr;
    shared_->going = true;
    shared_->changed.notify_all();
    const bool finished =
        shared_->changed.wait_for(lock, longestGoingWait, [this] { return shared_->finished; });
    lock.unlock();
    if (finished) {
        thread_.join();
    } else {
        // The thread holds what it shares with us, and posts nothing any more.
        base::log::Warning(hamlibLog)
            << "the controller still blocks; it is closed when it answers";
        thread_.detach();
    }
}

void HamlibWorker::push(ControllerCommand command) {
    command.session = session_;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->queue.push(std::move(command));
    }
    shared_->changed.notify_all();
}

void HamlibWorker::open(const ControllerPlace& place) {
    ControllerCommand command(Kind::open);
    command.place = place;
    push(std::move(command));
}

void HamlibWorker::readPosition() {
    push(ControllerCommand(Kind::readPosition));
}

void HamlibWorker::setPosition(double azimuth) {
    ControllerCommand command(Kind::setPosition);
    command.azimuth = azimuth;
    push(std::move(command));
}

void HamlibWorker::move(int direction, std::chrono::milliseconds delay) {
    ControllerCommand command(Kind::move);
    command.direction = direction;
    command.delay = delay;
    shared_->watchdog.turnCommanded(true);
    push(std::move(command));
}

void HamlibWorker::stop() {
    shared_->watchdog.turnCommanded(false);
    push(ControllerCommand(Kind::stop));
}

void HamlibWorker::windowAnswered() {
    shared_->watchdog.answer();
}

void HamlibWorker::close() {
    shared_->watchdog.turnCommanded(false);
    push(ControllerCommand(Kind::stop));
    push(ControllerCommand(Kind::close));
    windowSide_->session = ++session_;
}

} // namespace quelvo::rotator
