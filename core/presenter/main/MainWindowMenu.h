#pragma once
// The main window's context menu as a shell builds it: the fixed entries in order, then the
// park entry, one entry a preset set in the profile, the presets dialog, the Sun's and the
// Moon's (the one followed checked), and the submenu of languages with the one in use checked.

#include "astro/Body.h"
#include "station/Presets.h"
#include "text/TextId.h"
#include "text/Texts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quelvo::presenter {

enum class MenuId {
    about,
    networkSettings,
    webSettings,
    rotatorSettings,
    calibrationPlot,
    station,
    turnToPlace,
    preciseGoTo,
    greyLine,
    park,
    trackSun,
    trackMoon,
    preset,
    presets,
    language
};

struct MenuEntry {
    MenuId id;
    text::TextId text;
};

inline constexpr std::array<MenuEntry, 8> mainWindowMenu{{
    {MenuId::about, text::TextId::menuAbout},
    {MenuId::networkSettings, text::TextId::menuNetwork},
    {MenuId::webSettings, text::TextId::menuWebRemote},
    {MenuId::rotatorSettings, text::TextId::menuRotator},
    {MenuId::calibrationPlot, text::TextId::menuCalibrationPlot},
    {MenuId::station, text::TextId::menuStation},
    {MenuId::turnToPlace, text::TextId::menuTurnToPlace},
    {MenuId::preciseGoTo, text::TextId::menuPreciseGoTo},
}};

// One entry as a shell shows it; '&' marks the access key, "&&" is an ampersand.
struct MenuItem {
    MenuId id;
    std::string text;
    // MenuId::preset: which preset (0 for the first); MenuId::language: which language
    // (text::Language's value).
    int preset = 0;
    // A separator line goes above this entry.
    bool separatorBefore = false;
    // Entries with a submenu title sit, in their order, in one submenu of that title.
    std::string submenu{};
    // Shown with a check mark: the language in use, the grey line when it is on, the body
    // followed.
    bool checked = false;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// greyLine: whether the map shown draws the grey line, nothing when it is not a generated map
// (and the menu has no grey line entry); following: the body the antenna follows.
std::vector<MenuItem> MainWindowMenuItems(const station::Presets& presets, text::Language inUse,
                                          std::optional<bool> greyLine = std::nullopt,
                                          std::optional<astro::Body> following = {});

} // namespace quelvo::presenter
