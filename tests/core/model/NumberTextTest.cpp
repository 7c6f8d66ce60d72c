/*
 * Checks the conversions between text and numbers: reading a leading double, reading an int and
 * writing a fixed number of decimals. Tables give the expected result for chosen edge cases, each
 * run through a parameterised test. The double reader is also compared with strtod on random
 * texts, which reaches combinations the table does not list. NaN is tested apart from the table,
 * because it never compares equal to itself.
 */
#include "model/NumberText.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace quelvo::model {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct NumberCase {
    std::string_view text;
    // Empty means that no number was found, which differs from a number that is 0: "0x" reads as
    // 0, "abc" as nothing.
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
        // TextToDouble has no way to report a missing number and gives 0 instead.
        EXPECT_EQ(TextToDouble(c.text), 0.0) << c.text;
    }
}

// An incomplete tail is left unread: "1e" gives 1, and "0x" gives the 0 before the x. "0x1.8p3" is
// 1.5 times 8, so 12. Values too large become infinite and values too small become 0, but both
// still count as numbers.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(NumberCase{"12.5", 12.5}, NumberCase{"  \t7", 7.0}, NumberCase{"+3", 3.0},
                      NumberCase{"-2.5e1", -25.0}, NumberCase{".5", 0.5}, NumberCase{"12abc", 12.0},
                      NumberCase{"1e", 1.0}, NumberCase{"1,5", 1.0},
                      NumberCase{"4.375000e-01", 0.4375}, NumberCase{"0x10", 16.0},
                      NumberCase{"0x", 0.0}, NumberCase{"0xg", 0.0}, NumberCase{"0xinf", 0.0},
                      NumberCase{"0x-1", 0.0}, NumberCase{"0x1.8p3", 12.0}, NumberCase{"inf", inf},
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

// In the "C" locale the C library is the reference: same value, and a number exactly when
// strtod finds one. Texts are drawn from the characters that matter to a number.
TEST(LeadingNumberTest, AgreesWithStrtodInTheCLocale) {
    // The letters are enough to spell inf, infinity, nan and hexadecimal numbers with an exponent;
    // the parentheses allow the nan(...) form.
    constexpr std::string_view alphabet = "0123456789.eE+-xXpPaAfFnNiItTyY( )\t";
    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        // The length is drawn once, before the loop; a draw of 0 tests the empty text.
        for (int i = length(random); i > 0; --i) {
            text += alphabet[pick(random)];
        }
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        const std::optional<double> value = LeadingNumber(text);
        // strtod returns 0 both for a zero and for no number, so only the end pointer, still at
        // the start of the text, tells them apart.
        ASSERT_EQ(value.has_value(), end != text.c_str()) << "'" << text << "'";
        if (!value) {
            continue;
        }
        // Equality would fail for two NaN values, so only the kind is compared.
        if (std::isnan(expected)) {
            ASSERT_TRUE(std::isnan(*value)) << "'" << text << "'";
        } else {
            ASSERT_EQ(*value, expected) << "'" << text << "'";
        }
    }
}

struct IntCase {
    std::string_view text;
    int expected;
};

class TextToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ReadsLikeAtoiWithoutOverflow) {
    EXPECT_EQ(TextToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// Only decimal digits count here: "0x10" gives 0, where LeadingNumber gives 16, and "1e3" gives 1.
// Values beyond the int range are held at its ends, and the last two cases check that the ends
// themselves are read exactly.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntTest,
    ::testing::Values(IntCase{"1023", 1023}, IntCase{" -5x", -5}, IntCase{"+12", 12},
                      IntCase{"12.9", 12}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"+", 0},
                      IntCase{"- 5", 0}, IntCase{"1e3", 1}, IntCase{"0x10", 0},
                      IntCase{"99999999999", INT_MAX}, IntCase{"-99999999999", INT_MIN},
                      IntCase{"-2147483648", INT_MIN}, IntCase{"2147483647", INT_MAX}));

struct FixedCase {
    double value;
    int decimals;
    std::string_view expected;
};

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, WritesLikePrintfInTheCLocale) {
    EXPECT_EQ(FixedText(GetParam().value, GetParam().decimals), GetParam().expected);
}

// The double nearest to 0.05 lies slightly above it, so it rounds up to 0.1. A negative value that
// rounds to zero keeps its sign, and with no decimals the point is left out.
INSTANTIATE_TEST_SUITE_P(Values, FixedTextTest,
                         ::testing::Values(FixedCase{3.46, 1, "3.5"}, FixedCase{-3.7, 4, "-3.7000"},
                                           FixedCase{35.6875, 4, "35.6875"},
                                           FixedCase{0.05, 1, "0.1"}, FixedCase{16.0, 0, "16"},
                                           FixedCase{-0.04, 1, "-0.0"}));

} // namespace
} // namespace quelvo::model
