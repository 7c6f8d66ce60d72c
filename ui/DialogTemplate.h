#pragma once
// The main window's and the About box's control tables in dialog units, as their templates
// give them, and the dialog font.

#include <QFont>
#include <QRect>
#include <array>
#include <string_view>

namespace quelvo::ui {

struct TemplateRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect TemplatePixels(const TemplateRect& rect);

// The dialog font: a narrow sans-serif, Japanese glyphs from the first Japanese font
// installed, at the largest size up to the template's 9 points at which the longest usual
// direction text fits its box.
QFont DialogFont();

// The longest direction text an operator usually sees, which the direction box shows whole.
inline constexpr std::string_view longestDirectionText = "direction=359 (AD=1023)";

enum class ControlKind { pushButton, radioButton, readOnlyEdit, icon, label };

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view caption;
    TemplateRect rect;
    // What a screen reader says for a control without a caption, and a short description.
    std::string_view roleName;
    std::string_view description;
};

// Control ids of dialog 102.
namespace controlId {
inline constexpr int left = 1000;
inline constexpr int stop = 1001;
inline constexpr int right = 1002;
inline constexpr int map1 = 1003;
inline constexpr int settings = 1004;
inline constexpr int nudgeLeft = 1005;
inline constexpr int direction = 1006;
inline constexpr int map2 = 1007;
inline constexpr int map3 = 1008;
inline constexpr int rLine = 1009;
inline constexpr int vLine = 1010;
inline constexpr int nudgeRight = 1011;
inline constexpr int help = 1051;
inline constexpr int status = 1052;
} // namespace controlId

// Dialog 102, the main window, in tab order.
inline constexpr TemplateRect mainDialogSize{0, 0, 309, 270};
inline constexpr std::array<ControlTemplate, 14> mainDialogControls{{
    {controlId::stop, ControlKind::pushButton, "Stop", {42, 7, 30, 29}, "", "ローテーターを止める"},
    {controlId::left, ControlKind::pushButton, "L", {7, 7, 32, 16}, "", "左へ回す"},
    {controlId::right, ControlKind::pushButton, "R", {76, 7, 31, 16}, "", "右へ回す"},
    {controlId::settings, ControlKind::pushButton, "設定", {193, 15, 30, 13}, "", "設定を開く"},
    {controlId::map1, ControlKind::radioButton, "MAP1", {133, 7, 41, 8}, "MAP1", "地図1を表示"},
    {controlId::map2, ControlKind::radioButton, "MAP2", {133, 17, 41, 8}, "MAP2", "地図2を表示"},
    {controlId::map3, ControlKind::radioButton, "MAP3", {133, 27, 41, 8}, "MAP3", "地図3を表示"},
    {controlId::direction,
     ControlKind::readOnlyEdit,
     "",
     {21, 37, 72, 13},
     "方位",
     "方位と最後のAD応答"},
    {controlId::rLine,
     ControlKind::readOnlyEdit,
     "",
     {100, 37, 89, 13},
     "R line",
     "インターフェースの状態"},
    {controlId::vLine,
     ControlKind::readOnlyEdit,
     "",
     {191, 37, 24, 13},
     "V line",
     "インターフェースの版"},
    {controlId::help, ControlKind::pushButton, "HELP", {232, 15, 23, 13}, "", "ヘルプを開く"},
    {controlId::status,
     ControlKind::readOnlyEdit,
     "",
     {217, 37, 80, 12},
     "status",
     "クリックした方位とAD値"},
    {controlId::nudgeLeft, ControlKind::pushButton, "ΔL", {7, 24, 32, 12}, "", "少しだけ左へ回す"},
    {controlId::nudgeRight,
     ControlKind::pushButton,
     "ΔR",
     {76, 24, 31, 12},
     "",
     "少しだけ右へ回す"},
}};

// Dialog 100, the About box.
inline constexpr TemplateRect aboutDialogSize{0, 0, 235, 55};
inline constexpr std::array<ControlTemplate, 3> aboutDialogControls{{
    {128, ControlKind::icon, "", {11, 17, 21, 21}, "Quelvo", ""},
    {-1, ControlKind::label, "", {40, 10, 119, 8}, "", ""},
    {1, ControlKind::pushButton, "OK", {178, 7, 50, 16}, "", ""},
}};

} // namespace quelvo::ui
