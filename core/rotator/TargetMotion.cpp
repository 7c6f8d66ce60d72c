#include "rotator/TargetMotion.h"

#include "model/Bearing.h"

#include <cmath>

namespace quelvo::rotator {

namespace {

double Seconds(TargetMotion::Ms duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

void TargetMotion::add(Ms time, double bearing) {
    double degrees = bearing;
    if (!requests_.empty()) {
        const double before = requests_.back().degrees;
        degrees = before + std::remainder(bearing - before, model::fullTurn);
    }
    requests_.push_back({time, degrees});
    while (requests_.size() > mostRequests || time - requests_.front().time > rateWindow) {
        requests_.pop_front();
    }
}

double TargetMotion::rate() const {
    if (requests_.size() < 2) {
        return 0.0;
    }
    // Times from the newest, so that the sums stay small.
    const Ms newest = requests_.back().time;
    double meanTime = 0.0;
    double meanDegrees = 0.0;
    for (const Request& request : requests_) {
        meanTime += Seconds(request.time - newest);
        meanDegrees += request.degrees;
    }
    const auto count = static_cast<double>(requests_.size());
    meanTime /= count;
    meanDegrees /= count;
    double covariance = 0.0;
    double variance = 0.0;
    for (const Request& request : requests_) {
        const double time = Seconds(request.time - newest) - meanTime;
        covariance += time * (request.degrees - meanDegrees);
        variance += time * time;
    }
    if (variance <= 0.0) {
        return 0.0;
    }
    const double slope = covariance / variance;
    return std::abs(slope) < standingDegreesPerSecond ? 0.0 : slope;
}

int TargetMotion::direction() const {
    const double now = rate();
    return now > 0.0 ? 1 : now < 0.0 ? -1 : 0;
}

double TargetMotion::bearingAt(Ms time) const {
    const Request& newest = requests_.back();
    return model::WrappedBearing(newest.degrees + rate() * Seconds(time - newest.time));
}

} // namespace quelvo::rotator
