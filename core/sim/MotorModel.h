#pragma once
// The rotator and its position sensor as the interface unit sees them, in simulated time:
// nothing here reads a clock, so a test or benchmark can run hours of turning in microseconds.

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace quelvo::sim {

// How the position voltage follows the bearing across the range.
enum class AdCurve {
    linear,
    // A gentle S: the position is a cubic in the AD value, so a cubic fit of the bearing
    // reproduces it, while a straight line through its ends is up to 28 degrees out.
    bent,
};

// What the drive was last told to do ('R', 'L', 'A').
enum class Drive { stopped, right, left };

struct MotorConfig {
    // Right (clockwise) raises the position and the AD value.
    double speedDegreesPerSecond = 6.0;
    // After a stop the rotator decelerates evenly from full speed to rest over this time,
    // so it runs on by speed * coast / 2 (1.5 degrees by default).
    std::chrono::duration<double> coast = std::chrono::milliseconds(500);
    // The coasting time after a stop from turning left, when it differs from the right's.
    std::optional<std::chrono::duration<double>> coastLeft;
    // Each stop's coasting time lies within +-this share of its direction's (0.2: +-20%).
    double coastVariation = 0.0;
    // A turn command moves the rotator only after this long; a stop before then leaves it
    // where it was.
    std::chrono::duration<double> startDelay = std::chrono::duration<double>::zero();
    // End stops: the position never leaves this range.
    double minDegrees = 0.0;
    double maxDegrees = 360.0;
    double startDegrees = 180.0;
    AdCurve curve = AdCurve::bent;
    // AD values at the end stops: a real sensor does not reach the converter's rails.
    int adAtMin = 30;
    int adAtMax = 990;
    // Each noisy reading lies within +-noiseAd of the noise-free value (then 0..1023).
    int noiseAd = 0;
    std::uint32_t seed = 1;
};

class MotorModel {
public:
    static constexpr int adLimit = 1023;

    explicit MotorModel(const MotorConfig& config = {});

    // 'R', 'L' and 'A' drive the motor; returns false (and changes nothing) for any other
    // letter. A reversal takes full speed the other way at once: the reversal pause is the
    // controller's business, not the motor's.
    bool command(char letter);

    // Lets simulated time pass: the rotator moves, coasts, and stops at an end stop.
    void advance(std::chrono::duration<double> elapsed);

    double positionDegrees() const { return position_; }
    // A reading as the converter gives it: the curve plus noise, within 0..1023.
    int adValue();
    // The noise-free reading at a position (clamped to the range).
    int adAt(double degrees) const;

    Drive drive() const { return drive_; }
    // How far a stop from full speed in this direction lets the rotator run on, before the
    // variation of coasting: what a controller allows for to stop at a bearing.
    double runOnDegrees(Drive from) const;
    // True while the position is changing (driven and free to move, or coasting) or about to
    // (a turn command waiting for its start).
    bool isTurning() const;

    // A stalled motor does not move, driven or coasting; the drive state is kept.
    void setStalled(bool stalled);
    bool isStalled() const { return stalled_; }

    const MotorConfig& config() const { return config_; }

private:
    bool atEndStop(double velocity) const;
    void startMoving();
    void move(double seconds, bool driven);
    // The coasting time of a stop from this direction, before its variation.
    std::chrono::duration<double> coastFrom(Drive from) const;
    std::chrono::duration<double> nextCoast(Drive from);

    MotorConfig config_;
    double position_;
    // Degrees per second, signed: positive turns right.
    double velocity_ = 0.0;
    Drive drive_ = Drive::stopped;
    bool stalled_ = false;
    // Time left before a commanded turn starts moving.
    double startIn_ = 0.0;
    // Seconds from full speed to rest for the stop in progress.
    double coastSeconds_;
    std::mt19937 noise_;
    std::mt19937 coastRandom_;
};

} // namespace quelvo::sim
