#include "geo/LabelLayout.h"

#include <algorithm>

namespace quelvo::geo {

bool LabelLayout::clear(const Box& candidate, std::span<const Box> of) const {
    return std::ranges::none_of(of, [&](const Box& box) { return box.intersects(candidate); });
}

std::optional<Box> LabelLayout::place(std::span<const Box> candidates,
                                      std::span<const Box> rather) {
    const auto free = [&](const Box& c) { return clear(c, taken_); };
    auto found =
        std::ranges::find_if(candidates, [&](const Box& c) { return free(c) && clear(c, rather); });
    if (found == candidates.end()) {
        found = std::ranges::find_if(candidates, free);
    }
    if (found == candidates.end()) {
        return std::nullopt;
    }
    taken_.push_back(*found);
    return *found;
}

} // namespace quelvo::geo
