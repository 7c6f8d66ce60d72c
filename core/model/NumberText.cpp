#include "model/NumberText.h"

#include "base/Trim.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>

namespace quelvo::model {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars leaves the value alone when it is out of range; strtod gives an infinity for a
// number too large and zero for one too small. Which of the two it is follows from the
// decimal exponent of the first significant digit.
double OutOfRangeValue(std::string_view digits) {
    constexpr long long exponentLimit = 1'000'000;
    std::size_t i = 0;
    long long position = 0; // decimal exponent of the first significant digit, plus one
    bool seenPoint = false;
    bool seenSignificant = false;
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!IsDigit(c)) {
            break;
        } else if (c != '0' || seenSignificant) {
            if (!seenPoint) {
                ++position;
            }
            seenSignificant = true;
        } else if (seenPoint) {
            --position;
        }
    }
    long long exponent = 0;
    if (i + 1 < digits.size() && (digits[i] == 'e' || digits[i] == 'E')) {
        const bool negativeExponent = digits[i + 1] == '-';
        for (std::size_t j = i + 1; j < digits.size(); ++j) {
            if (IsDigit(digits[j])) {
                exponent = std::min(exponent * 10 + (digits[j] - '0'), exponentLimit);
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::optional<double> LeadingNumber(std::string_view text) {
    text = base::TrimStart(text, base::cSpaces);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const auto result = std::from_chars(text.data() + 2, end, value, std::chars_format::hex);
        if (result.ptr == text.data() + 2 || !(IsHexDigit(text[2]) || text[2] == '.')) {
            value = 0; // "0x" without a hexadecimal number reads as the 0 before it
        } else if (result.ec == std::errc::result_out_of_range) {
            value = std::numeric_limits<double>::infinity();
        }
    } else {
        const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
        if (result.ptr == text.data()) {
            return std::nullopt;
        }
        if (result.ec == std::errc::result_out_of_range) {
            value = OutOfRangeValue(text.substr(0, result.ptr - text.data()));
        }
    }
    return negative ? -value : value;
}

double TextToDouble(std::string_view text) {
    return LeadingNumber(text).value_or(0.0);
}

int TextToInt(std::string_view text) {
    text = base::TrimStart(text, base::cSpaces);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            break;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), limit);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string FixedText(double value, int decimals) {
    char buffer[400]; // the largest double has 309 digits before the point
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

} // namespace quelvo::model
