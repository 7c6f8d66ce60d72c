#include "rotator/hamlib/HamlibController.h"

#include "rotator/hamlib/HamlibErrors.h"
#include "rotator/hamlib/HamlibLibrary.h"
#include "rotator/hamlib/HamlibLog.h"
#include "rotator/hamlib/HostReach.h"
#include "rotator/hamlib/PortKind.h"
#include "text/TextFormat.h"

#include <hamlib/rotator.h>
#include <optional>
#include <utility>

namespace quelvo::rotator {

namespace {

std::string TextOrEmpty(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

// A network host is tried with our own time-out first: Hamlib's connect has none.
std::optional<std::string> NetworkFailure(const ControllerPlace& place,
                                          std::chrono::milliseconds wait) {
    if (KindOfPort(place.model, place.path) != PortKind::networkHost) {
        return std::nullopt;
    }
    const auto host = SplitHostAndPort(place.path);
    if (!host) {
        return text::FormatText(text::TextId::hamlibHostUnknown, place.path);
    }
    return HostReachFailure(*host, wait);
}

} // namespace

HamlibController::~HamlibController() {
    close();
}

std::variant<ControllerCaps, std::string> HamlibController::open(const ControllerPlace& place) {
    close();
    PrepareHamlib();
    FollowHamlibTraceSwitch();
    if (rot_get_caps(place.model) == nullptr) {
        return text::FormatText(text::TextId::hamlibUnknownModel, place.model);
    }
    if (auto failure = NetworkFailure(place, connectWait)) {
        return std::move(*failure);
    }
    rot_ = rot_init(place.model);
    elevation_ = 0.0F;
    if (rot_ == nullptr) {
        return text::FormatText(text::TextId::hamlibUnknownModel, place.model);
    }
    if (auto failure = configure(place)) {
        rot_cleanup(std::exchange(rot_, nullptr));
        return std::move(*failure);
    }
    if (const int opened = rot_open(rot_); opened != RIG_OK) {
        rot_cleanup(std::exchange(rot_, nullptr));
        return place.path.empty() ? HamlibErrorText(opened)
                                  : text::FormatText(text::TextId::hamlibPortOpenFailed, place.path,
                                                     HamlibErrorText(opened));
    }
    // A controller left turning by a lost link stops before anything else.
    if (const int stopped = stop(); MeansControllerGone(stopped)) {
        close(false);
        return HamlibErrorText(stopped);
    }
    // Most serial controllers leave a stop unanswered, so only a reading tells that one listens.
    if (rot_->caps->get_position != nullptr) {
        double azimuth = 0.0;
        if (const int read = readPosition(azimuth); MeansControllerGone(read)) {
            close(false);
            return HamlibErrorText(read);
        }
    }
    base::log::Debug(hamlibLog) << "opened model " << place.model << " at " << place.path;
    return capsOf();
}

std::optional<std::string> HamlibController::configure(const ControllerPlace& place) {
    const struct rot_caps& caps = *rot_->caps;
    if (!place.path.empty()) {
        if (const int set = setConf("rot_pathname", place.path); set != RIG_OK) {
            return HamlibErrorText(set);
        }
    }
    if (KindOfPort(place.model, place.path) == PortKind::serialDevice) {
        if (caps.serial_rate_max > 0 &&
            (place.speed < caps.serial_rate_min || place.speed > caps.serial_rate_max)) {
            return text::FormatText(text::TextId::hamlibSpeedOutOfRange, caps.serial_rate_min,
                                    caps.serial_rate_max);
        }
        if (const int set = setConf("serial_speed", std::to_string(place.speed)); set != RIG_OK) {
            return HamlibErrorText(set);
        }
    }
    const hamlib_port_t& port = rot_->state.rotport;
    const int longest = static_cast<int>(longestAnswerWait.count());
    if (port.timeout <= 0 || port.timeout > longest) {
        if (const int set = setConf("timeout", std::to_string(longest)); set != RIG_OK) {
            return HamlibErrorText(set);
        }
    }
    if (port.retry > mostRetries) {
        if (const int set = setConf("retry", std::to_string(mostRetries)); set != RIG_OK) {
            return HamlibErrorText(set);
        }
    }
    return std::nullopt;
}

int HamlibController::setConf(const char* name, const std::string& value) {
    return rot_set_conf(rot_, rot_token_lookup(rot_, name), value.c_str());
}

ControllerCaps HamlibController::capsOf() const {
    const struct rot_caps& caps = *rot_->caps;
    ControllerCaps values;
    values.maker = TextOrEmpty(caps.mfg_name);
    values.modelName = TextOrEmpty(caps.model_name);
    values.canReadPosition = caps.get_position != nullptr;
    values.canSetPosition = caps.set_position != nullptr;
    values.canMove = caps.move != nullptr;
    values.canStop = caps.stop != nullptr;
    values.minAzimuth = rot_->state.min_az;
    values.maxAzimuth = rot_->state.max_az;
    return values;
}

int HamlibController::stop() {
    return rot_->caps->stop != nullptr ? rot_stop(rot_) : RIG_OK;
}

int HamlibController::move(int direction) {
    return rot_move(rot_, direction, ROT_SPEED_NOCHANGE);
}

int HamlibController::setPosition(double azimuth) {
    return rot_set_position(rot_, static_cast<azimuth_t>(azimuth), elevation_);
}

int HamlibController::readPosition(double& azimuth) {
    azimuth_t readAzimuth = 0;
    elevation_t readElevation = 0;
    const int read = rot_get_position(rot_, &readAzimuth, &readElevation);
    if (read == RIG_OK) {
        azimuth = readAzimuth;
        elevation_ = readElevation;
    }
    return read;
}

void HamlibController::close(bool sendStop) {
    if (rot_ == nullptr) {
        return;
    }
    if (sendStop) {
        stop();
    }
    rot_close(rot_);
    rot_cleanup(std::exchange(rot_, nullptr));
    base::log::Debug(hamlibLog) << "closed";
}

} // namespace quelvo::rotator
