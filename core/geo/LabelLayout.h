#pragma once
// Keeps a crowded map's labels apart: each label takes the first of its candidate boxes that
// meets no box taken before it, or is left out. Boxes are taken in priority order, so what
// matters most is placed first.

#include "geo/MapScene.h"

#include <optional>
#include <span>
#include <vector>

namespace quelvo::geo {

class LabelLayout {
public:
    // Taken whatever it meets: the legend, the station mark.
    void reserve(const Box& box) { taken_.push_back(box); }
    // The first candidate clear of everything taken, now taken too; nothing when none is. One
    // that also keeps clear of `rather` (the places' dots) comes before the rest.
    std::optional<Box> place(std::span<const Box> candidates, std::span<const Box> rather = {});

private:
    bool clear(const Box& candidate, std::span<const Box> of) const;

    std::vector<Box> taken_;
};

} // namespace quelvo::geo
