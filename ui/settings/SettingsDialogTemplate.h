#pragma once
// Dialog 129 "設定": its controls by name, and its template: 257 x 277 dialog units, the
// controls in the template's order, which is also the tab order.

#include <array>
#include <string_view>

namespace quelvo {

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
// A label that no handler addresses.
inline constexpr int none = -1;
} // namespace settingsId

enum class SettingsControlKind {
    defaultButton,
    button,
    edit,
    readOnlyEdit,
    firstRadio, // starts a group of radio buttons
    radio,      // the next value of the group above it
    groupBox,
    leftText,
    centredText,
    rightText,
    colorSwatch, // a black frame filled with a needle colour
    upDown,      // arrows for its buddy edit (settingsArrows), which comes before it
    comboBox,
};

struct SettingsControl {
    int id;
    SettingsControlKind kind;
    std::string_view caption;
    // Dialog units.
    int left;
    int top;
    int width;
    int height;
    // What a screen reader says; empty for the caption.
    std::string_view name = {};
};

// The up-down controls: their buddy edits and ranges.
struct SettingsArrows {
    int id;
    int buddy;
    int lower;
    int upper;
};

inline constexpr int settingsDialogWidth = 257;
inline constexpr int settingsDialogHeight = 277;

inline constexpr std::array<SettingsArrows, 5> settingsArrows{{
    {settingsId::needleWidthArrows, settingsId::needleWidth, 1, 10},
    {settingsId::readPeriodArrows, settingsId::readPeriod, 2, 50},
    {settingsId::instantTimeArrows, settingsId::instantTime, 1, 50},
    {settingsId::thresholdArrows, settingsId::threshold, 1, 100},
    {settingsId::timeoutArrows, settingsId::timeout, 1, 50},
}};

namespace settingsControls {
using enum SettingsControlKind;
using namespace settingsId;
// The combo box's height is its closed field's; the template's 80 units hold its list too.
inline constexpr auto table = std::to_array<SettingsControl>({
    {ok, defaultButton, "OK", 194, 7, 50, 14},
    {cancel, button, "キャンセル", 194, 25, 50, 14},
    {bearing[0], edit, "", 18, 99, 28, 12, "1行目の角度"},
    {ad[0], edit, "", 64, 99, 37, 12, "1行目のADコン読取値"},
    {bearing[1], edit, "", 18, 112, 28, 12, "2行目の角度"},
    {ad[1], edit, "", 64, 112, 37, 12, "2行目のADコン読取値"},
    {bearing[2], edit, "", 18, 125, 28, 12, "3行目の角度"},
    {ad[2], edit, "", 64, 125, 37, 12, "3行目のADコン読取値"},
    {bearing[3], edit, "", 18, 138, 28, 12, "4行目の角度"},
    {ad[3], edit, "", 64, 138, 37, 12, "4行目のADコン読取値"},
    {bearing[4], edit, "", 18, 150, 28, 12, "5行目の角度"},
    {ad[4], edit, "", 64, 150, 37, 12, "5行目のADコン読取値"},
    {slantRises, firstRadio, "増加する", 20, 176, 45, 10},
    {slantFalls, radio, "減少する", 78, 177, 43, 10},
    {slantGroup, groupBox, "右(時計回り)回転で電圧が", 12, 167, 116, 24},
    {linear, firstRadio, "1次式", 159, 177, 43, 8},
    {quadratic, radio, "2次式", 159, 188, 43, 8},
    {cubic, radio, "3次式", 159, 199, 43, 8},
    {none, groupBox, "補間方法の選択", 150, 165, 98, 58},
    {minAd, edit, "", 67, 192, 37, 12, "最小値(ADコン)"},
    {maxAd, edit, "", 67, 206, 37, 12, "最大値(ADコン)"},
    {needleColor1, button, "針色", 35, 10, 29, 11, "MAP1の針色を選ぶ"},
    {needleWidth, edit, "", 151, 30, 35, 12, "針の太さ"},
    {computedBearing[0], readOnlyEdit, "", 115, 99, 28, 12, "1行目の計算で求めた角度"},
    {computedBearing[1], readOnlyEdit, "", 115, 112, 28, 12, "2行目の計算で求めた角度"},
    {computedBearing[2], readOnlyEdit, "", 115, 125, 28, 12, "3行目の計算で求めた角度"},
    {computedBearing[3], readOnlyEdit, "", 115, 138, 28, 12, "4行目の計算で求めた角度"},
    {computedBearing[4], readOnlyEdit, "", 115, 150, 28, 12, "5行目の計算で求めた角度"},
    {clearAd, button, "ADコン\n読取値\nクリア", 154, 110, 32, 33, "ADコン読取値クリア"},
    {interpolate, button, "補間\n計算", 211, 170, 27, 27, "補間計算"},
    {swatch1, colorSwatch, "", 68, 10, 18, 11, "MAP1の針色の見本"},
    {needleWidthArrows, upDown, "", 172, 20, 11, 16},
    {none, leftText, "針の太さ", 152, 18, 32, 9},
    {maxAdLabel, leftText, "最大値(ADコン)", 7, 206, 54, 11},
    {minAdLabel, leftText, "最小値(ADコン)", 7, 192, 50, 11},
    {none, centredText, "ANT方向\n(北を0度としたときの時計回りの角度)\n(0～359)", 7, 57, 48, 42},
    {none, centredText, "ADコン\n読取値\n(0～1023)", 63, 66, 37, 25},
    {liveAd, readOnlyEdit, "", 116, 70, 44, 12, "現在のADコン読取値"},
    {none, rightText, "⇒", 102, 72, 12, 10},
    {none, leftText, "最小二乗法による近似", 157, 211, 81, 10},
    {none, leftText, "計算で求めた角度", 105, 89, 65, 8},
    {needleColor2, button, "針色", 35, 25, 29, 11, "MAP2の針色を選ぶ"},
    {needleColor3, button, "針色", 35, 41, 29, 11, "MAP3の針色を選ぶ"},
    {swatch2, colorSwatch, "", 68, 25, 18, 11, "MAP2の針色の見本"},
    {swatch3, colorSwatch, "", 68, 41, 18, 11, "MAP3の針色の見本"},
    {instruction, leftText,
     "最低でも２つの角度とADコン読取値を入力してください。\n\n"
     "入力完了後、「補間計算」のボタンを必ず押してください。",
     190, 81, 60, 73},
    {none, centredText, "↓", 217, 153, 17, 13},
    {comPort, comboBox, "", 188, 54, 46, 14, "COMポート番号"},
    {none, groupBox, "COMポート番号", 177, 45, 70, 24},
    {none, leftText, "読取周期", 7, 227, 38, 8},
    {readPeriod, edit, "", 44, 226, 25, 12, "読取周期(× 100ms)"},
    {readPeriodArrows, upDown, "", 47, 221, 11, 16},
    {none, leftText, "× 100ms", 71, 227, 30, 8},
    {none, leftText, "瞬時回転", 107, 227, 34, 8},
    {instantTime, edit, "", 143, 226, 25, 12, "瞬時回転(× 100ms)"},
    {none, leftText, "× 100ms", 175, 227, 30, 8},
    {instantTimeArrows, upDown, "", 142, 221, 11, 16},
    {threshold, edit, "", 74, 243, 31, 12, "回転目的のAD値が何以下になったら停止"},
    {none, leftText, "回転目的のAD値が", 7, 243, 64, 11},
    {none, leftText, "以下になったら停止", 108, 243, 64, 10},
    {thresholdArrows, upDown, "", 97, 237, 11, 16},
    {none, leftText, "タイムアウト", 7, 258, 36, 8},
    {timeout, edit, "", 47, 256, 31, 12, "タイムアウト(秒)"},
    {timeoutArrows, upDown, "", 66, 253, 11, 16},
    {none, leftText, "秒", 81, 258, 20, 8},
    {mapCaption[0], edit, "", 89, 10, 56, 12, "MAP1の名前"},
    {mapCaption[1], edit, "", 89, 25, 56, 12, "MAP2の名前"},
    {mapCaption[2], edit, "", 89, 41, 56, 12, "MAP3の名前"},
    {none, leftText, "MAP1", 10, 11, 19, 8},
    {none, leftText, "MAP2", 10, 26, 19, 8},
    {none, leftText, "MAP3", 10, 42, 19, 8},
});
} // namespace settingsControls

inline constexpr const auto& settingsDialogControls = settingsControls::table;

} // namespace quelvo
