#include "net/udp/UdpRotorServer.h"

#include "net/NetLog.h"
#include "rotator/Rotator.h"
#include "rotator/RotatorResult.h"

#include <system_error>

namespace quelvo::net {

UdpRotorServer::UdpRotorServer(rotator::Rotator& rotator, base::Dispatcher& window,
                               std::string defaultName)
    : rotator_(rotator), window_(window), defaultName_(std::move(defaultName)) {}

UdpRotorServer::~UdpRotorServer() {
    close();
}

bool UdpRotorServer::listen(const NetworkSettings& settings) {
    close();
    errorText_.clear();
    if (!settings.n1mm.enabled && !settings.pstUdp.enabled) {
        return true;
    }
    try {
        listener_ = std::make_unique<UdpRotorListener>(
            rotator_, settings, defaultName_,
            [this](const std::vector<RotorCommand>& commands) { handOff(commands); }, clock_);
    } catch (const std::system_error& error) {
        errorText_ = error.what();
        return false;
    }
    errorText_ = listener_->errorText();
    if (listener_->n1mmPort() == 0 && listener_->pstPort() == 0) {
        listener_.reset();
    }
    return errorText_.empty();
}

void UdpRotorServer::close() {
    // Ends the thread first: nothing is handed over after it.
    listener_.reset();
    const std::lock_guard lock(pendingMutex_);
    pending_.clear();
}

std::uint16_t UdpRotorServer::n1mmPort() const {
    return listener_ ? listener_->n1mmPort() : 0;
}

std::uint16_t UdpRotorServer::pstPort() const {
    return listener_ ? listener_->pstPort() : 0;
}

void UdpRotorServer::handOff(const std::vector<RotorCommand>& commands) {
    bool idle = false;
    {
        const std::lock_guard lock(pendingMutex_);
        idle = pending_.empty();
        for (const RotorCommand& command : commands) {
            // The question is answered by the listener and never handed on.
            if (command.verb == RotorVerb::reportAzimuth) {
                continue;
            }
            // A pending turn, and a pending command of this one's kind, give way to it.
            std::erase_if(pending_, [&](const RotorCommand& earlier) {
                return earlier.verb == RotorVerb::turn || earlier.verb == command.verb;
            });
            pending_.push_back(command);
        }
    }
    if (idle) {
        window_.post([alive = std::weak_ptr<const bool>(alive_), this] {
            if (!alive.expired()) {
                runPending();
            }
        });
    }
}

void UdpRotorServer::runPending() {
    std::vector<RotorCommand> due;
    {
        const std::lock_guard lock(pendingMutex_);
        due.swap(pending_);
    }
    for (const RotorCommand& command : due) {
        int result = rotator::rprtOk;
        switch (command.verb) {
        case RotorVerb::turn:
            result = rotator_.turnTo(command.bearing);
            break;
        case RotorVerb::stop:
            result = rotator_.stop();
            break;
        case RotorVerb::park:
            result = rotator_.park();
            break;
        case RotorVerb::reportAzimuth:
            break;
        }
        // Nobody waits for an answer over UDP: a refusal (no park position, no port) is
        // logged instead.
        if (result != rotator::rprtOk) {
            base::log::Warning(netLog) << "UDP command not carried out: RPRT " << result;
        }
    }
}

} // namespace quelvo::net
