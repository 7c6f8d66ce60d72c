#pragma once
// The operator's fixed path to the unit's terminal, as a udev by-id link is to an adapter.

#include <filesystem>
#include <string>

namespace quelvo::sim {

// Points link at target, creating it or replacing an earlier symbolic link in one step, so a
// client never finds the path missing. Refuses to replace anything but a symbolic link.
bool PointLink(const std::filesystem::path& link, const std::filesystem::path& target,
               std::string& whyNot);

// Removes link when it is a symbolic link to target; anything else is left alone.
void RemoveLink(const std::filesystem::path& link, const std::filesystem::path& target);

} // namespace quelvo::sim
