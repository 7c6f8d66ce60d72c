#pragma once
// The main window's context menu: its entries in order, each an id and its text.

#include "text/TextId.h"

#include <array>

namespace quelvo::presenter {

enum class MenuId { about, networkSettings, calibrationPlot, station, turnToPlace, preciseGoTo };

struct MenuEntry {
    MenuId id;
    TextId text;
};

inline constexpr std::array<MenuEntry, 6> mainWindowMenu{{
    {MenuId::about, TextId::menuAbout},
    {MenuId::networkSettings, TextId::menuNetwork},
    {MenuId::calibrationPlot, TextId::menuCalibrationPlot},
    {MenuId::station, TextId::menuStation},
    {MenuId::turnToPlace, TextId::menuTurnToPlace},
    {MenuId::preciseGoTo, TextId::menuPreciseGoTo},
}};

} // namespace quelvo::presenter
