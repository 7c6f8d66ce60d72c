#include "model/NumberText.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string_view>

namespace quelvo {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct NumberCase {
    std::string_view text;
    std::optional<double> expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheLongestNumericPrefixLikeStrtod) {
    const NumberCase& c = GetParam();
    const std::optional<double> value = LeadingNumber(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text;
    if (value) {
        EXPECT_EQ(*value, *c.expected) << c.text;
        EXPECT_EQ(TextToDouble(c.text), *c.expected) << c.text;
    } else {
        EXPECT_EQ(TextToDouble(c.text), 0.0) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(NumberCase{"12.5", 12.5}, NumberCase{"  \t7", 7.0}, NumberCase{"+3", 3.0},
                      NumberCase{"-2.5e1", -25.0}, NumberCase{".5", 0.5}, NumberCase{"12abc", 12.0},
                      NumberCase{"1e", 1.0}, NumberCase{"1,5", 1.0},
                      NumberCase{"4.375000e-01", 0.4375}, NumberCase{"0x10", 16.0},
                      NumberCase{"0x", 0.0}, NumberCase{"0xg", 0.0}, NumberCase{"inf", inf},
                      NumberCase{"-Infinity", -inf}, NumberCase{"1e999", inf},
                      NumberCase{"-1e400", -inf}, NumberCase{"1e-999", 0.0}, NumberCase{"abc", {}},
                      NumberCase{"", {}}, NumberCase{"   ", {}}, NumberCase{"-", {}},
                      NumberCase{"--5", {}}, NumberCase{"+-5", {}}, NumberCase{"- 5", {}},
                      NumberCase{".", {}}, NumberCase{"e5", {}}));

TEST(LeadingNumberTest, ReadsNotANumberAsANumber) {
    const std::optional<double> value = LeadingNumber("nan");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::isnan(*value));
}

struct IntCase {
    std::string_view text;
    int expected;
};

class TextToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ReadsLikeAtoiWithoutOverflow) {
    EXPECT_EQ(TextToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntTest,
    ::testing::Values(IntCase{"1023", 1023}, IntCase{" -5x", -5}, IntCase{"+12", 12},
                      IntCase{"12.9", 12}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"+", 0},
                      IntCase{"- 5", 0}, IntCase{"1e3", 1}, IntCase{"0x10", 0},
                      IntCase{"99999999999", INT_MAX}, IntCase{"-99999999999", INT_MIN},
                      IntCase{"-2147483648", INT_MIN}, IntCase{"2147483647", INT_MAX}));

} // namespace
} // namespace quelvo
