#include "model/AngleConversion.h"

#include "model/Bearing.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace quelvo::model {
namespace {

using model::fullTurn;
constexpr double lastDegree = fullTurn - 1; // the wrap tests against 359, not 360

// The cubic refinement searches this many whole AD values, starting this far below a seed.
constexpr int searchWidth = 100;
constexpr int searchBelow = 50;
constexpr double searchStartError = 50000;

double P1(const LinearCoefficients& c, double v) {
    return c.a1 * v + c.a0;
}

double P2(const QuadraticCoefficients& c, double v) {
    return c[0] + c[1] * v + c[2] * v * v;
}

double P3(const CubicCoefficients& c, double v) {
    return c[0] + c[1] * v + c[2] * v * v + c[3] * v * v * v;
}

// One wrap, then the cut toward zero. A raw value that is not finite, or one whose
// wrapped value no int holds, gives 0 instead of an undefined conversion.
int WrapAndTruncate(double raw) {
    if (!std::isfinite(raw)) {
        return 0;
    }
    if (raw < 0) {
        raw += fullTurn;
    } else if (raw > lastDegree) {
        raw -= fullTurn;
    }
    constexpr double below = static_cast<double>(INT_MIN) - 1.0;
    constexpr double above = static_cast<double>(INT_MAX) + 1.0;
    if (!(raw > below && raw < above)) {
        return 0;
    }
    return static_cast<int>(raw);
}

// Reads only the set of the selected degree, so a shared equation takes one lock.
template <typename Linear, typename Quadratic, typename Cubic>
int Convert(double v, int selector, Linear linear, Quadratic quadratic, Cubic cubic) {
    switch (selector) {
    case linearDegree:
        return WrapAndTruncate(P1(linear(), v));
    case quadraticDegree:
        return WrapAndTruncate(P2(quadratic(), v));
    case cubicDegree:
        return WrapAndTruncate(P3(cubic(), v));
    default:
        return 0;
    }
}

class CandidateList {
public:
    CandidateList(double min, double max) : min_(min), max_(max) {}

    bool inRange(double u) const { return min_ <= u && u <= max_; }

    // Only finite values inside the usable AD range enter the list, as long as it has room.
    void admit(double u) {
        if (std::isfinite(u) && inRange(u) && list_.count < static_cast<int>(list_.values.size())) {
            list_.values[list_.count++] = u;
        }
    }

    AdCandidates& list() { return list_; }
    double min() const { return min_; }
    double max() const { return max_; }

private:
    double min_;
    double max_;
    AdCandidates list_;
};

void LinearCandidates(double b, const LinearCoefficients& c, CandidateList& candidates) {
    if (c.a1 == 0) {
        return;
    }
    for (const int turns : {-1, 0, 1}) {
        candidates.admit((b + turns * fullTurn - c.a0) / c.a1);
    }
}

// The roots of P2(u) = t for t = b - 360, b, b + 360, the larger root of each first.
// The roots come from the cancellation-free form (q = -(b + sign(b) sqrt(D)) / 2, roots q/a
// and c/q): the textbook form loses every digit when the squared coefficient is tiny, as a
// fit through nearly straight data gives, and finds nothing when it is 0, as a degree that
// two points cannot determine is stored. Here that case yields the straight line's root.
void QuadraticCandidates(double b, const QuadraticCoefficients& c, CandidateList& candidates) {
    for (const double t : {b - fullTurn, b, b + fullTurn}) {
        const double constant = c[0] - t;
        const double d = c[1] * c[1] - 4 * c[2] * constant;
        if (d == 0) {
            candidates.admit(-0.5 * c[1] / c[2]);
        } else if (d > 0) {
            const double q = -0.5 * (c[1] + std::copysign(std::sqrt(d), c[1]));
            const double first = q / c[2];
            const double second = constant / q;
            candidates.admit(std::max(first, second));
            candidates.admit(std::min(first, second));
        }
    }
}

// Replaces each quadratic seed by the whole AD value near it that P3 maps closest to b
// (modulo one turn). The best value runs on from seed to seed: a seed whose window finds
// nothing below the starting error takes the previous seed's result (max for the first).
void RefineWithCubic(double b, double max, const CubicCoefficients& c, CandidateList& candidates) {
    AdCandidates& list = candidates.list();
    double best = max;
    for (int index = 0; index < list.count; ++index) {
        double error = searchStartError;
        const double start = std::trunc(list.values[index]) - searchBelow;
        for (int step = 0; step < searchWidth; ++step) {
            const double i = start + step;
            const double e = P3(c, i) - b;
            if (std::abs(e) < error) {
                error = std::abs(e);
                best = i;
            }
            if (std::abs(e - fullTurn) < error) {
                error = std::abs(e - fullTurn);
                best = i;
            }
            if (std::abs(e + fullTurn) < error) {
                error = std::abs(e + fullTurn);
                best = i;
            }
        }
        // best starts as max, which a profile may hold as an infinity
        if (std::isfinite(best) && candidates.inRange(best)) {
            list.values[index] = best;
        }
    }
}

// Halvings of a monotonic piece: far below a thousandth of a count over the whole AD span.
constexpr int bisectionSteps = 60;

// Where the cubic turns inside (from, to), in ascending order.
std::vector<double> CubicTurningPoints(const CubicCoefficients& c, double from, double to) {
    // P3'(u) = c1 + 2 c2 u + 3 c3 u^2
    std::vector<double> points;
    const double a = 3 * c[3];
    const double b = 2 * c[2];
    if (a == 0) {
        if (b != 0) {
            points.push_back(-c[1] / b);
        }
    } else {
        const double d = b * b - 4 * a * c[1];
        if (d > 0) {
            const double q = -0.5 * (b + std::copysign(std::sqrt(d), b));
            points.push_back(q / a);
            if (q != 0) {
                points.push_back(c[1] / q);
            }
        }
    }
    std::erase_if(points, [&](double u) { return !(u > from && u < to); });
    std::sort(points.begin(), points.end());
    return points;
}

// The cubic's own solutions of P3(u) = b (modulo one turn) inside the usable AD range, for
// when the quadratic's seeds found none there although the cubic reaches the bearing: the
// range is cut into pieces on which P3 is monotonic and each is halved down to its root.
// Targets in the order b - 360, b, b + 360; within one, the larger AD value first.
void CubicOwnCandidates(double b, const CubicCoefficients& c, CandidateList& candidates) {
    const double from = candidates.min();
    const double to = candidates.max();
    if (!std::isfinite(from) || !std::isfinite(to) || from > to) {
        return;
    }
    std::vector<double> bounds{from};
    const auto turns = CubicTurningPoints(c, from, to);
    bounds.insert(bounds.end(), turns.begin(), turns.end());
    bounds.push_back(to);
    for (const double t : {b - fullTurn, b, b + fullTurn}) {
        const auto f = [&](double u) { return P3(c, u) - t; };
        std::optional<double> previous;
        for (std::size_t piece = bounds.size() - 1; piece > 0; --piece) {
            double low = bounds[piece - 1];
            double high = bounds[piece];
            const bool lowBelow = f(low) < 0;
            if (lowBelow == (f(high) < 0) && f(high) != 0) {
                continue;
            }
            for (int step = 0; step < bisectionSteps; ++step) {
                const double middle = 0.5 * (low + high);
                ((f(middle) < 0) == lowBelow ? low : high) = middle;
            }
            const double root = 0.5 * (low + high);
            // A root on a shared end of two pieces is one root.
            if (!previous || std::abs(*previous - root) > 1e-6) {
                candidates.admit(root);
            }
            previous = root;
        }
    }
}

} // namespace

int AdToBearing(double adValue, int selector, const CompensationEquation& equation) {
    return Convert(
        adValue, selector, [&] { return equation.linear(); }, [&] { return equation.quadratic(); },
        [&] { return equation.cubic(); });
}

int AdToBearing(double adValue, int selector, const CoefficientSets& sets) {
    // A selector outside 0..2 gives not a number, which converts to 0.
    return WrapAndTruncate(RawBearing(adValue, selector, sets));
}

double RawBearing(double adValue, int selector, const CoefficientSets& sets) {
    switch (selector) {
    case linearDegree:
        return P1(sets.linear, adValue);
    case quadraticDegree:
        return P2(sets.xx2, adValue);
    case cubicDegree:
        return P3(sets.xx3, adValue);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

AdCandidates BearingToAdCandidates(double bearing, const CompensationEquation& equation,
                                   const profile::SettingsReader& settings) {
    const int selector = settings.readInt(profile::keys::degreeSelector);
    const double min = TextToDouble(settings.readText(profile::keys::minAd));
    const double max = TextToDouble(settings.readText(profile::keys::maxAd));
    CandidateList candidates(min, max);
    switch (selector) {
    case linearDegree:
        LinearCandidates(bearing, equation.linear(), candidates);
        break;
    case quadraticDegree:
        QuadraticCandidates(bearing, equation.quadratic(), candidates);
        break;
    case cubicDegree:
        QuadraticCandidates(bearing, equation.quadratic(), candidates);
        RefineWithCubic(bearing, max, equation.cubic(), candidates);
        if (candidates.list().count == 0) {
            CubicOwnCandidates(bearing, equation.cubic(), candidates);
        }
        break;
    default:
        break;
    }
    return candidates.list();
}

} // namespace quelvo::model
