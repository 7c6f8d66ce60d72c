#include "presenter/SpinEntry.h"

#include "base/Trim.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace quelvo::presenter {

namespace {

// The whole number an entry holds, saturated to the widest integer; nothing for other text.
std::optional<long long> EntryNumber(std::string_view text) {
    text = base::Trim(text, base::spaceAndTab);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec ==
        std::errc::result_out_of_range) {
        magnitude = std::numeric_limits<long long>::max();
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

int SpinEntryValue(std::string_view text, int lastValid, int lower, int upper) {
    const auto number = EntryNumber(text);
    return number ? static_cast<int>(std::clamp<long long>(*number, lower, upper)) : lastValid;
}

void SpinEntry::changed(std::string_view text) {
    const auto number = EntryNumber(text);
    if (number && *number >= lower_ && *number <= upper_) {
        lastValid_ = static_cast<int>(*number);
    }
}

int SpinEntry::value(std::string_view text) const {
    return SpinEntryValue(text, lastValid_, lower_, upper_);
}

} // namespace quelvo::presenter
