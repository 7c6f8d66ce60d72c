#pragma once
// What the settings dialog edits: filled by its caller before the run, read back after OK.

#include <array>
#include <string>

namespace quelvo::presenter {

struct SettingsValues {
    // Colours as the profile keeps them: 0x00BBGGRR (needleColor1..3, one per map).
    std::array<int, 3> needleColor{};
    int needleWidth = 0;       // 1..10 pixels
    int readPeriod = 0;        // 2..50 x 100 ms
    int instantTime = 0;       // 1..50 x 100 ms
    int objectAdThreshold = 0; // 1..100 AD counts
    int timeoutSeconds = 0;    // 1..50 s
    int comPortIndex = 0;      // 0 = COM1 .. 19 = COM20; any other value selects nothing
    std::string minAdText;
    std::string maxAdText;
    std::array<std::string, 5> adTexts;
    std::array<std::string, 5> bearingTexts;
    int rotateSlant = 0;   // 0: the voltage rises with clockwise rotation, 1: it falls
    int equationIndex = 0; // degree selector; -1 when no degree radio is set
};

} // namespace quelvo::presenter
