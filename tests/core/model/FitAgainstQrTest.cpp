// The normal-equation fits against an independent least-squares solution: Householder QR
// of the Vandermonde matrix in AD / 1024, which never forms the badly conditioned normal
// equations.
#include "model/CalibrationFit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace quelvo::model {
namespace {

// Least-squares coefficients (in the scaled variable) of a polynomial with `terms` terms.
std::vector<double> QrFit(const std::vector<double>& x, const std::vector<double>& y, int terms) {
    // Needs at least as many points as terms, because step k reads row k, and enough distinct x
    // values to keep the diagonal from becoming zero.
    const std::size_t m = x.size();
    const std::size_t n = static_cast<std::size_t>(terms);
    std::vector<std::vector<double>> a(m, std::vector<double>(n));
    std::vector<double> b = y;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            a[i][k] = std::pow(x[i], static_cast<double>(k));
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        double norm = 0;
        for (std::size_t i = k; i < m; ++i) {
            norm += a[i][k] * a[i][k];
        }
        norm = std::sqrt(norm);
        // Taking the sign opposite to the diagonal makes the subtraction below add magnitudes, so
        // no digits cancel. For a column (3, 4) the norm is 5, alpha is -5 and v is (8, 4).
        const double alpha = a[k][k] > 0 ? -norm : norm;
        std::vector<double> v(m, 0);
        v[k] = a[k][k] - alpha;
        for (std::size_t i = k + 1; i < m; ++i) {
            v[i] = a[i][k];
        }
        double vv = 0;
        for (std::size_t i = k; i < m; ++i) {
            vv += v[i] * v[i];
        }
        // Subtracts twice the projection on v. With v = (8, 4), vv is 80 and the dot product with
        // (3, 4) is 40, so v is taken off once and leaves (-5, 0). The dot product must be
        // complete before an element changes.
        const auto reflect = [&](auto&& element) {
            double dot = 0;
            for (std::size_t i = k; i < m; ++i) {
                dot += v[i] * element(i);
            }
            for (std::size_t i = k; i < m; ++i) {
                element(i) -= 2 * dot / vv * v[i];
            }
        };
        // Columns before k are already finished: they are zero from row k down, where v acts.
        for (std::size_t j = k; j < n; ++j) {
            reflect([&](std::size_t i) -> double& { return a[i][j]; });
        }
        // The right-hand side needs the same reflections, or the triangular system would no longer
        // belong to it.
        reflect([&](std::size_t i) -> double& { return b[i]; });
    }
    std::vector<double> c(n);
    // Back substitution from the highest power down, as each row needs the coefficients after it.
    // The test before the decrement lets the unsigned index stop after 0 without wrapping.
    for (std::size_t k = n; k-- > 0;) {
        double sum = b[k];
        for (std::size_t j = k + 1; j < n; ++j) {
            sum -= a[k][j] * c[j];
        }
        c[k] = sum / a[k][k];
    }
    return c;
}

constexpr double scale = 1024;

// Horner's scheme, constant term first in c. The AD is divided by the same scale as the x values
// given to QrFit.
double Scaled(const std::vector<double>& c, double ad) {
    double value = 0;
    for (std::size_t k = c.size(); k-- > 0;) {
        value = value * (ad / scale) + c[k];
    }
    return value;
}

template <typename Coefficients> double Raw(const Coefficients& c, double ad) {
    double value = 0;
    for (std::size_t k = c.size(); k-- > 0;) {
        value = value * ad + c[k];
    }
    return value;
}

class FitAgainstQrTest : public ::testing::TestWithParam<int> {};

TEST_P(FitAgainstQrTest, FittedCurvesAgreeAtThePoints) {
    const int count = GetParam();
    // Seeded from the point count, so a failing round comes back on the next run.
    std::mt19937_64 random(static_cast<unsigned>(count) * 7919u);
    std::uniform_real_distribution<double> jitter(-40, 40);
    std::uniform_real_distribution<double> slope(0.2, 0.45);
    std::uniform_real_distribution<double> start(0, 180);
    std::uniform_real_distribution<double> wobble(-8, 8);
    for (int round = 0; round < 300; ++round) {
        // Well spread AD values and bearings of a mildly non-linear pot.
        PointList list;
        std::vector<double> x;
        std::vector<double> y;
        const double gradient = slope(random);
        const double offset = start(random);
        const double bend = wobble(random);
        for (int i = 0; i < count; ++i) {
            // The factor is 0 for the first and last point, which stay at 60 and 960. Five points
            // are 225 apart before the jitter, so neighbours keep a distance of at least 145.
            const double ad =
                60 + 900.0 * i / (count - 1) + jitter(random) * (i > 0 && i + 1 < count);
            const double u = ad / 1023;
            // A cubic in the AD value, so the cubic fit can follow it while the lower degrees
            // leave a residual. Bearings are not wrapped at 360, which would put a jump into the
            // curve.
            const double bearing = offset + gradient * ad + bend * u * (1 - u) * (u - 0.3);
            list.points[static_cast<std::size_t>(list.count++)] = {ad, bearing};
            x.push_back(ad / scale);
            y.push_back(bearing);
        }
        const LinearCoefficients line = FitLinear(list);
        const std::vector<double> qr1 = QrFit(x, y, 2);
        for (int i = 0; i < count; ++i) {
            const double ad = x[static_cast<std::size_t>(i)] * scale;
            // Values are compared, not coefficients, because one set belongs to AD and the other
            // to AD / 1024.
            EXPECT_NEAR(line.a1 * ad + line.a0, Scaled(qr1, ad), 0.01) << "linear, AD " << ad;
        }
        // A polynomial needs as many points as it has coefficients: three here, four for the
        // cubic.
        if (count >= 3) {
            const QuadraticCoefficients quadratic = FitQuadratic(list);
            const std::vector<double> qr2 = QrFit(x, y, 3);
            for (int i = 0; i < count; ++i) {
                const double ad = x[static_cast<std::size_t>(i)] * scale;
                EXPECT_NEAR(Raw(quadratic, ad), Scaled(qr2, ad), 0.01) << "quadratic, AD " << ad;
            }
        }
        if (count >= 4) {
            const CubicCoefficients cubic = FitCubic(list);
            const std::vector<double> qr3 = QrFit(x, y, 4);
            for (int i = 0; i < count; ++i) {
                const double ad = x[static_cast<std::size_t>(i)] * scale;
                EXPECT_NEAR(Raw(cubic, ad), Scaled(qr3, ad), 0.01) << "cubic, AD " << ad;
            }
        }
    }
}

// Two, three and four points each make one degree pass exactly through them; five leave every
// degree overdetermined.
INSTANTIATE_TEST_SUITE_P(PointCounts, FitAgainstQrTest, ::testing::Values(2, 3, 4, 5));

} // namespace
} // namespace quelvo::model
