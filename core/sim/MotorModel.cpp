#include "sim/MotorModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quelvo::sim {

namespace {

// Strength of the S bend: the slope of position over AD runs from 0.6 to 1.8 times the
// straight line's, never flat, so every position has one reading and back.
constexpr double bend = 0.8;
constexpr int newtonSteps = 8;

// Fraction of the position range at a fraction of the AD span, for the bent curve.
double BentPosition(double s) {
    return s + bend * (s - 3.0 * s * s + 2.0 * s * s * s);
}

// The AD fraction at which the bent curve reaches a position fraction. Newton's method from
// the straight line converges within a few steps, the slope being at least 0.6 everywhere.
double BentAdFraction(double u) {
    double s = u;
    for (int step = 0; step < newtonSteps; ++step) {
        const double slope = 1.0 + bend * (1.0 - 6.0 * s + 6.0 * s * s);
        s = std::clamp(s - (BentPosition(s) - u) / slope, 0.0, 1.0);
    }
    return s;
}

MotorConfig Sane(MotorConfig config) {
    if (config.maxDegrees < config.minDegrees) {
        std::swap(config.minDegrees, config.maxDegrees);
    }
    config.startDegrees = std::clamp(config.startDegrees, config.minDegrees, config.maxDegrees);
    config.speedDegreesPerSecond = std::abs(config.speedDegreesPerSecond);
    config.coast = std::max(config.coast, std::chrono::duration<double>::zero());
    if (config.coastLeft) {
        config.coastLeft = std::max(*config.coastLeft, std::chrono::duration<double>::zero());
    }
    config.coastVariation = std::clamp(config.coastVariation, 0.0, 1.0);
    config.startDelay = std::max(config.startDelay, std::chrono::duration<double>::zero());
    config.adAtMin = std::clamp(config.adAtMin, 0, MotorModel::adLimit);
    config.adAtMax = std::clamp(config.adAtMax, 0, MotorModel::adLimit);
    config.noiseAd = std::clamp(config.noiseAd, 0, MotorModel::adLimit);
    return config;
}

} // namespace

MotorModel::MotorModel(const MotorConfig& config)
    : config_(Sane(config)), position_(config_.startDegrees), coastSeconds_(config_.coast.count()),
      noise_(config_.seed), coastRandom_(config_.seed) {}

bool MotorModel::command(char letter) {
    const Drive before = drive_;
    switch (letter) {
    case 'R':
        drive_ = Drive::right;
        break;
    case 'L':
        drive_ = Drive::left;
        break;
    case 'A':
        drive_ = Drive::stopped;
        startIn_ = 0.0;
        if (before != Drive::stopped) {
            coastSeconds_ = nextCoast(before).count();
        }
        if (coastSeconds_ <= 0.0) {
            velocity_ = 0.0;
        }
        return true;
    default:
        return false;
    }
    const bool underWay =
        (drive_ == Drive::right && velocity_ > 0.0) || (drive_ == Drive::left && velocity_ < 0.0);
    if (before == drive_ && underWay) {
        return true;
    }
    startIn_ = underWay ? 0.0 : config_.startDelay.count();
    if (startIn_ <= 0.0) {
        startMoving();
    }
    return true;
}

void MotorModel::startMoving() {
    startIn_ = 0.0;
    if (!stalled_) {
        velocity_ =
            drive_ == Drive::right ? config_.speedDegreesPerSecond : -config_.speedDegreesPerSecond;
    }
}

std::chrono::duration<double> MotorModel::coastFrom(Drive from) const {
    return from == Drive::left && config_.coastLeft ? *config_.coastLeft : config_.coast;
}

std::chrono::duration<double> MotorModel::nextCoast(Drive from) {
    const auto base = coastFrom(from);
    if (config_.coastVariation <= 0.0) {
        return base;
    }
    std::uniform_real_distribution<double> share(1.0 - config_.coastVariation,
                                                 1.0 + config_.coastVariation);
    return base * share(coastRandom_);
}

double MotorModel::runOnDegrees(Drive from) const {
    if (from == Drive::stopped) {
        return 0.0;
    }
    return config_.speedDegreesPerSecond * coastFrom(from).count() / 2.0;
}

void MotorModel::advance(std::chrono::duration<double> elapsed) {
    double seconds = elapsed.count();
    if (seconds <= 0.0) {
        return;
    }
    if (drive_ != Drive::stopped && startIn_ > 0.0) {
        // Until the motor starts, the rotator runs on as if stopped.
        const double waiting = std::min(seconds, startIn_);
        move(waiting, false);
        startIn_ -= waiting;
        seconds -= waiting;
        if (startIn_ > 0.0) {
            return;
        }
        startMoving();
    }
    move(seconds, drive_ != Drive::stopped);
}

void MotorModel::move(double seconds, bool driven) {
    if (seconds <= 0.0 || velocity_ == 0.0) {
        return;
    }
    if (driven) {
        position_ += velocity_ * seconds;
    } else if (coastSeconds_ <= 0.0) {
        // No coasting: it stops dead (a reversal's start delay runs here too).
        velocity_ = 0.0;
    } else {
        // Even deceleration to rest over the coasting time.
        const double deceleration = config_.speedDegreesPerSecond / coastSeconds_;
        const double toRest = std::abs(velocity_) / deceleration;
        const double moving = std::min(seconds, toRest);
        const double direction = velocity_ > 0.0 ? 1.0 : -1.0;
        position_ += velocity_ * moving - direction * deceleration * moving * moving / 2.0;
        velocity_ = moving < toRest ? velocity_ - direction * deceleration * moving : 0.0;
    }
    if (position_ <= config_.minDegrees || position_ >= config_.maxDegrees) {
        position_ = std::clamp(position_, config_.minDegrees, config_.maxDegrees);
        if (!driven) {
            velocity_ = 0.0;
        }
    }
}

int MotorModel::adValue() {
    const int exact = adAt(position_);
    if (config_.noiseAd == 0) {
        return exact;
    }
    std::uniform_int_distribution<int> offset(-config_.noiseAd, config_.noiseAd);
    return std::clamp(exact + offset(noise_), 0, adLimit);
}

int MotorModel::adAt(double degrees) const {
    const double span = config_.maxDegrees - config_.minDegrees;
    const double u =
        span > 0.0
            ? (std::clamp(degrees, config_.minDegrees, config_.maxDegrees) - config_.minDegrees) /
                  span
            : 0.0;
    const double s = config_.curve == AdCurve::bent ? BentAdFraction(u) : u;
    const double ad = config_.adAtMin + s * (config_.adAtMax - config_.adAtMin);
    return std::clamp(static_cast<int>(std::lround(ad)), 0, adLimit);
}

bool MotorModel::isTurning() const {
    const bool starting = drive_ != Drive::stopped && startIn_ > 0.0;
    return starting || (velocity_ != 0.0 && !atEndStop(velocity_));
}

void MotorModel::setStalled(bool stalled) {
    stalled_ = stalled;
    if (stalled_) {
        velocity_ = 0.0;
    } else if (drive_ != Drive::stopped) {
        startMoving();
    }
}

bool MotorModel::atEndStop(double velocity) const {
    return (velocity > 0.0 && position_ >= config_.maxDegrees) ||
           (velocity < 0.0 && position_ <= config_.minDegrees);
}

} // namespace quelvo::sim
