#pragma once
// The rows of the rotator dialog's model list: each maker's heading, and under it its models
// that the search text finds. The search is a few words; a model is found when every word is
// found in its maker, its name or its number, whatever the case of the letters.
//
// Pure; any thread.

#include "rotator/hamlib/HamlibModels.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::presenter {

struct ModelRow {
    std::string text;
    // Hamlib's number of the model; 0, which Hamlib gives no model, for a maker's heading.
    int model = 0;

    bool operator==(const ModelRow&) const = default;
};

// models in Hamlib's order (by maker, then name); a maker none of whose models is found gets
// no heading.
std::vector<ModelRow> HamlibModelRows(std::span<const rotator::HamlibModel> models,
                                      std::string_view search);

} // namespace quelvo::presenter
