#pragma once
// The main window's title with the serial link's state:
// "Quelvo - COM2 (/dev/pts/3) open", "... closed", "... reconnecting".

#include "link/ReaderEvents.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quelvo::ui {

// The device is left out when the port has none.
QString WindowTitle(std::string_view portName, const std::optional<std::filesystem::path>& device,
                    LinkState state);

} // namespace quelvo::ui
