// A conversion on one thread while another replaces the coefficient sets: every bearing
// must come from one whole set, never from coefficients of two.
#include "model/AngleConversion.h"
#include "model/CalibrationFit.h"
#include "model/EquationProfile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace quelvo::model {
namespace {

using testing::FakeSettings;

constexpr double ad = 500;

// At AD 500 set A gives 60.5 in every degree and set B 200.5; every mix of coefficients
// from both gives another whole part.
CoefficientSets SetA() {
    CoefficientSets sets;
    sets.linear = {10.5, 0.1};
    sets.xx2 = {5.5, 0.1, 0.00002};
    sets.xx3 = {4.5, 0.1, 0.00002, 8e-9};
    return sets;
}

CoefficientSets SetB() {
    CoefficientSets sets;
    sets.linear = {50.5, 0.3};
    sets.xx2 = {40.5, 0.3, 0.00004};
    sets.xx3 = {25.5, 0.3, 0.00008, 4e-8};
    return sets;
}

TEST(CompensationEquationConcurrencyTest, ConversionsNeverMixTwoSets) {
    const CoefficientSets a = SetA();
    const CoefficientSets b = SetB();
    for (const int degree : {linearDegree, quadraticDegree, cubicDegree}) {
        ASSERT_EQ(AdToBearing(ad, degree, a), 60) << degree;
        ASSERT_EQ(AdToBearing(ad, degree, b), 200) << degree;
    }

    // The window's thread loads each set from the profile, and installs each as a fit does.
    FakeSettings profileA;
    FakeSettings profileB;
    ASSERT_TRUE(WriteEquationProfile(a, profileA));
    ASSERT_TRUE(WriteEquationProfile(b, profileB));
    CompensationEquation equation;
    equation.setAll(a);

    std::atomic<bool> done{false};
    std::atomic<int> swaps{0};
    std::thread window([&] {
        while (!done.load()) {
            LoadCompensationEquation(equation, profileA);
            LoadCompensationEquation(equation, profileB);
            equation.setLinear(a.linear);
            equation.setQuadratic(a.xx2);
            equation.setCubic(a.xx3);
            equation.setAll(b);
            swaps.fetch_add(1);
        }
    });

    // At least this many swaps, and on until both sets have been seen: a reader the scheduler
    // leaves waiting may miss one set for a while. The limit only ends a run that never will.
    constexpr int swapsToSee = 20000;
    constexpr int swapsLimit = 100 * swapsToSee;
    int mixed = 0;
    int seenA = 0;
    int seenB = 0;
    const auto enoughSeen = [&] {
        const int swapped = swaps.load();
        return swapped >= swapsLimit || (swapped >= swapsToSee && seenA > 0 && seenB > 0);
    };
    for (int i = 0; !enoughSeen(); ++i) {
        const int bearing = AdToBearing(ad, i % 3, equation);
        seenA += bearing == 60;
        seenB += bearing == 200;
        mixed += bearing != 60 && bearing != 200;
    }
    done.store(true);
    window.join();
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
}

} // namespace
} // namespace quelvo::model
