#pragma once
// Dialog 129 "設定": its controls by name, and its template: 257 x 277 dialog units, the
// controls in the template's order, which is also the tab order; the up-down controls'
// ranges; and its variant for the English texts.

#include "dialog/DialogTemplate.h"
#include "dialog/MovedControls.h"
#include "text/Texts.h"

#include <array>
#include <optional>

namespace quelvo::dialog {

// Control ids of dialog 129.
namespace settingsId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int needleColor1 = 1007;
inline constexpr int swatch1 = 1008;
inline constexpr int needleWidth = 1009;
inline constexpr int needleWidthArrows = 1010;
inline constexpr int needleColor2 = 1016;
inline constexpr int needleColor3 = 1017;
inline constexpr int swatch2 = 1018;
inline constexpr int interpolate = 1019;
inline constexpr int clearAd = 1020;
inline constexpr int swatch3 = 1021;
inline constexpr int readPeriodArrows = 1027;
inline constexpr int instantTimeArrows = 1028;
inline constexpr int thresholdArrows = 1029;
inline constexpr int maxAd = 1030;
inline constexpr int minAd = 1031;
inline constexpr int timeoutArrows = 1032;
inline constexpr int minAdLabel = 1033;
inline constexpr int maxAdLabel = 1034;
inline constexpr int slantRises = 1042;
inline constexpr int slantFalls = 1043;
inline constexpr int liveAd = 1044;
inline constexpr int linear = 1045;
inline constexpr int quadratic = 1046;
inline constexpr int cubic = 1047;
inline constexpr int instruction = 1048;
inline constexpr int slantGroup = 1049;
inline constexpr int comPort = 1050;
inline constexpr int readPeriod = 1053;
inline constexpr int instantTime = 1054;
inline constexpr int threshold = 1056;
inline constexpr int timeout = 1057;
// By calibration row 1..5, and by map 1..3.
inline constexpr std::array<int, 5> bearing{1037, 1038, 1039, 1040, 1041};
inline constexpr std::array<int, 5> ad{1011, 1012, 1013, 1014, 1015};
inline constexpr std::array<int, 5> computedBearing{1022, 1023, 1024, 1025, 1026};
inline constexpr std::array<int, 3> needleColor{needleColor1, needleColor2, needleColor3};
inline constexpr std::array<int, 3> swatch{swatch1, swatch2, swatch3};
inline constexpr std::array<int, 3> mapCaption{1058, 1059, 1060};
// Not of the template: the button that opens the calibration plot.
inline constexpr int calibrationPlot = 1061;
} // namespace settingsId

// An up-down control: its buddy edit and the range it steps in.
struct UpDownRange {
    int id;
    int buddy;
    int lower;
    int upper;
};

// In the order of the value fields: needle width, read period, instant time, threshold,
// timeout.
inline constexpr std::array<UpDownRange, 5> settingsUpDowns{{
    {settingsId::needleWidthArrows, settingsId::needleWidth, 1, 10},
    {settingsId::readPeriodArrows, settingsId::readPeriod, 2, 50},
    {settingsId::instantTimeArrows, settingsId::instantTime, 1, 50},
    {settingsId::thresholdArrows, settingsId::threshold, 1, 100},
    {settingsId::timeoutArrows, settingsId::timeout, 1, 50},
}};

namespace settingsControls {
using enum ControlKind;
using namespace settingsId;
// A control without a name of its own is named by its caption; arrows by their buddy. The
// combo box's height is its closed field's; the template's 80 units hold its list too.
inline constexpr auto controls = std::to_array<Control>({
    {ok, defaultButton, text::TextId::settingsOk, {194, 7, 50, 14}},
    {cancel, pushButton, text::TextId::settingsCancel, {194, 25, 50, 14}},
    {bearing[0], edit, text::TextId::none, {18, 99, 28, 12}, text::TextId::settingsRow1Bearing},
    {ad[0], edit, text::TextId::none, {64, 99, 37, 12}, text::TextId::settingsRow1Ad},
    {bearing[1], edit, text::TextId::none, {18, 112, 28, 12}, text::TextId::settingsRow2Bearing},
    {ad[1], edit, text::TextId::none, {64, 112, 37, 12}, text::TextId::settingsRow2Ad},
    {bearing[2], edit, text::TextId::none, {18, 125, 28, 12}, text::TextId::settingsRow3Bearing},
    {ad[2], edit, text::TextId::none, {64, 125, 37, 12}, text::TextId::settingsRow3Ad},
    {bearing[3], edit, text::TextId::none, {18, 138, 28, 12}, text::TextId::settingsRow4Bearing},
    {ad[3], edit, text::TextId::none, {64, 138, 37, 12}, text::TextId::settingsRow4Ad},
    {bearing[4], edit, text::TextId::none, {18, 150, 28, 12}, text::TextId::settingsRow5Bearing},
    {ad[4], edit, text::TextId::none, {64, 150, 37, 12}, text::TextId::settingsRow5Ad},
    {slantRises, firstRadio, text::TextId::settingsSlantRises, {20, 176, 45, 10}},
    {slantFalls, radio, text::TextId::settingsSlantFalls, {78, 177, 43, 10}},
    {slantGroup, groupBox, text::TextId::settingsSlantGroup, {12, 167, 116, 24}},
    {linear, firstRadio, text::TextId::settingsLinear, {159, 177, 43, 8}},
    {quadratic, radio, text::TextId::settingsQuadratic, {159, 188, 43, 8}},
    {cubic, radio, text::TextId::settingsCubic, {159, 199, 43, 8}},
    {unaddressed, groupBox, text::TextId::settingsDegreeGroup, {150, 165, 98, 58}},
    {minAd, edit, text::TextId::none, {67, 192, 37, 12}, text::TextId::settingsMinAd},
    {maxAd, edit, text::TextId::none, {67, 206, 37, 12}, text::TextId::settingsMaxAd},
    {needleColor1,
     pushButton,
     text::TextId::settingsNeedleColor,
     {35, 10, 29, 11},
     text::TextId::settingsMap1NeedleColor},
    {needleWidth, edit, text::TextId::none, {151, 30, 35, 12}, text::TextId::settingsNeedleWidth},
    {computedBearing[0],
     readOnlyEdit,
     text::TextId::none,
     {115, 99, 28, 12},
     text::TextId::settingsRow1Computed},
    {computedBearing[1],
     readOnlyEdit,
     text::TextId::none,
     {115, 112, 28, 12},
     text::TextId::settingsRow2Computed},
    {computedBearing[2],
     readOnlyEdit,
     text::TextId::none,
     {115, 125, 28, 12},
     text::TextId::settingsRow3Computed},
    {computedBearing[3],
     readOnlyEdit,
     text::TextId::none,
     {115, 138, 28, 12},
     text::TextId::settingsRow4Computed},
    {computedBearing[4],
     readOnlyEdit,
     text::TextId::none,
     {115, 150, 28, 12},
     text::TextId::settingsRow5Computed},
    {clearAd,
     pushButton,
     text::TextId::settingsClearAd,
     {154, 110, 32, 33},
     text::TextId::settingsClearAdName},
    {interpolate,
     pushButton,
     text::TextId::settingsInterpolate,
     {211, 170, 27, 27},
     text::TextId::settingsInterpolateName},
    {swatch1, colorSwatch, text::TextId::none, {68, 10, 18, 11}, text::TextId::settingsMap1Swatch},
    {needleWidthArrows, upDown, text::TextId::none, {172, 20, 11, 16}},
    {unaddressed, leftText, text::TextId::settingsNeedleWidth, {152, 18, 32, 9}},
    {maxAdLabel, leftText, text::TextId::settingsMaxAd, {7, 206, 54, 11}},
    {minAdLabel, leftText, text::TextId::settingsMinAd, {7, 192, 50, 11}},
    {unaddressed, centredText, text::TextId::settingsBearingColumn, {7, 57, 48, 42}},
    {unaddressed, centredText, text::TextId::settingsAdColumn, {63, 66, 37, 25}},
    {liveAd, readOnlyEdit, text::TextId::none, {116, 70, 44, 12}, text::TextId::settingsLiveAd},
    {unaddressed, rightText, text::TextId::settingsLiveAdArrow, {102, 72, 12, 10}},
    {unaddressed, leftText, text::TextId::settingsLeastSquares, {157, 211, 81, 10}},
    {unaddressed, leftText, text::TextId::settingsComputedColumn, {105, 89, 65, 8}},
    {needleColor2,
     pushButton,
     text::TextId::settingsNeedleColor,
     {35, 25, 29, 11},
     text::TextId::settingsMap2NeedleColor},
    {needleColor3,
     pushButton,
     text::TextId::settingsNeedleColor,
     {35, 41, 29, 11},
     text::TextId::settingsMap3NeedleColor},
    {swatch2, colorSwatch, text::TextId::none, {68, 25, 18, 11}, text::TextId::settingsMap2Swatch},
    {swatch3, colorSwatch, text::TextId::none, {68, 41, 18, 11}, text::TextId::settingsMap3Swatch},
    {instruction, leftText, text::TextId::settingsInstruction, {190, 81, 60, 73}},
    {unaddressed, centredText, text::TextId::settingsDownArrow, {217, 153, 17, 13}},
    {comPort, comboBox, text::TextId::none, {188, 54, 46, 14}, text::TextId::settingsComPort},
    {unaddressed, groupBox, text::TextId::settingsComPort, {177, 45, 70, 24}},
    {unaddressed, leftText, text::TextId::settingsReadPeriod, {7, 227, 38, 8}},
    {readPeriod, edit, text::TextId::none, {44, 226, 25, 12}, text::TextId::settingsReadPeriodName},
    {readPeriodArrows, upDown, text::TextId::none, {47, 221, 11, 16}},
    {unaddressed, leftText, text::TextId::settingsTimes100ms, {71, 227, 30, 8}},
    {unaddressed, leftText, text::TextId::settingsInstantTime, {107, 227, 34, 8}},
    {instantTime,
     edit,
     text::TextId::none,
     {143, 226, 25, 12},
     text::TextId::settingsInstantTimeName},
    {unaddressed, leftText, text::TextId::settingsTimes100ms, {175, 227, 30, 8}},
    {instantTimeArrows, upDown, text::TextId::none, {142, 221, 11, 16}},
    {threshold, edit, text::TextId::none, {74, 243, 31, 12}, text::TextId::settingsThresholdName},
    {unaddressed, leftText, text::TextId::settingsThresholdBefore, {7, 243, 64, 11}},
    {unaddressed, leftText, text::TextId::settingsThresholdAfter, {108, 243, 64, 10}},
    {thresholdArrows, upDown, text::TextId::none, {97, 237, 11, 16}},
    {unaddressed, leftText, text::TextId::settingsTimeout, {7, 258, 36, 8}},
    {timeout, edit, text::TextId::none, {47, 256, 31, 12}, text::TextId::settingsTimeoutName},
    {timeoutArrows, upDown, text::TextId::none, {66, 253, 11, 16}},
    {unaddressed, leftText, text::TextId::settingsSeconds, {81, 258, 20, 8}},
    {mapCaption[0], edit, text::TextId::none, {89, 10, 56, 12}, text::TextId::settingsMap1Caption},
    {mapCaption[1], edit, text::TextId::none, {89, 25, 56, 12}, text::TextId::settingsMap2Caption},
    {mapCaption[2], edit, text::TextId::none, {89, 41, 56, 12}, text::TextId::settingsMap3Caption},
    {unaddressed, leftText, text::TextId::settingsMap1, {10, 11, 19, 8}},
    {unaddressed, leftText, text::TextId::settingsMap2, {10, 26, 19, 8}},
    {unaddressed, leftText, text::TextId::settingsMap3, {10, 42, 19, 8}},

});
} // namespace settingsControls

// The button that opens the calibration plot, added below 補間計算 inside the frame of the
// degree choice, where it moves no control of the template.
inline constexpr Control settingsPlotButton{settingsId::calibrationPlot,
                                            ControlKind::pushButton,
                                            text::TextId::settingsPlotButton,
                                            {211, 198, 27, 12},
                                            text::TextId::plotTitle};

inline constexpr Template settingsDialog{
    text::TextId::settingsTitle, {0, 0, 257, 277}, settingsControls::controls};

namespace settingsControls {
// The English texts that need more room than the Japanese: the needle width's label takes the
// free width beside it, the degree choice's buttons reach to 補間計算, and the read period's
// row moves right to give its label its length.
inline constexpr auto englishMoves = std::to_array<Move>({
    {{152, 18, 32, 9}, {146, 18, 47, 9}},
    {{159, 177, 43, 8}, {159, 177, 51, 8}},
    {{159, 188, 43, 8}, {159, 188, 51, 8}},
    {{159, 199, 43, 8}, {159, 199, 51, 8}},
    {{7, 227, 38, 8}, {7, 227, 42, 8}},
    {{44, 226, 25, 12}, {50, 226, 25, 12}},
    {{47, 221, 11, 16}, {53, 221, 11, 16}},
    {{71, 227, 30, 8}, {77, 227, 30, 8}},
    {{107, 227, 34, 8}, {109, 227, 33, 8}},
});
inline constexpr auto englishControls = MovedControls(controls, englishMoves);
} // namespace settingsControls

inline constexpr Template englishSettingsDialog{
    text::TextId::settingsTitle, {0, 0, 257, 277}, settingsControls::englishControls};

// The template the dialog is built from in a language; Japanese is the program's original.
constexpr const Template& SettingsDialog(text::Language language) {
    return language == text::Language::english ? englishSettingsDialog : settingsDialog;
}

// A caption drawn in a colour of its own rather than the system's text colour.
struct CaptionColor {
    int id;
    // 0x00BBGGRR.
    int colorRef;
};

// The instruction beside the calibration table in red, the slant group's caption in blue.
inline constexpr std::array<CaptionColor, 2> settingsCaptionColors{{
    {settingsId::instruction, 0x000505FA},
    {settingsId::slantGroup, 0x00FA0505},
}};

// The colour of a control's caption by the template (0x00BBGGRR); nothing: the system's.
constexpr std::optional<int> SettingsCaptionColor(int id) {
    for (const CaptionColor& caption : settingsCaptionColors) {
        if (caption.id == id) {
            return caption.colorRef;
        }
    }
    return std::nullopt;
}

} // namespace quelvo::dialog
