#pragma once
// What the benchmarks print of a sample of times: the value at a share of it, the sample
// sorted and the share counted over its gaps (0.5 the median, 1 the largest).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quelvo::bench {

// 0 for an empty sample.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

} // namespace quelvo::bench
