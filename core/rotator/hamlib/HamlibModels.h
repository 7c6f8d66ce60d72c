#pragma once
// Every rotator model of the linked Hamlib, as the settings dialog offers them and the title
// names them.
//
// Any thread; the list is read from Hamlib once, at the first call.

#include <string>
#include <vector>

namespace quelvo::rotator {

struct HamlibModel {
    int number;
    std::string maker; // "Yaesu"
    std::string name;  // "GS-232B"

    bool operator==(const HamlibModel&) const = default;
};

// Sorted by maker, then name, then number.
const std::vector<HamlibModel>& HamlibRotatorModels();

// nullptr when the linked Hamlib has no model of that number.
const HamlibModel* FindHamlibModel(int number);

} // namespace quelvo::rotator
