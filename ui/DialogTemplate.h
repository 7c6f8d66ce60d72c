#pragma once
// The main window's and the About box's control tables in dialog units, as their templates
// give them, and the dialog font.

#include <QFont>
#include <QRect>
#include <array>
#include <cstddef>
#include <string_view>

namespace quelvo::ui {

struct TemplateRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect TemplatePixels(const TemplateRect& rect);

// The dialog font: a Japanese sans-serif at 9 points, the first one installed.
QFont DialogFont();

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

// Dialog 102, the main window, in tab order.
inline constexpr TemplateRect mainDialogSize{0, 0, 309, 270};
inline constexpr std::array<ControlTemplate, 14> mainDialogControls{{
    {1001, ControlKind::pushButton, "Stop", {42, 7, 30, 29}, "", "ローテーターを止める"},
    {1000, ControlKind::pushButton, "L", {7, 7, 32, 16}, "", "左へ回す"},
    {1002, ControlKind::pushButton, "R", {76, 7, 31, 16}, "", "右へ回す"},
    {1004, ControlKind::pushButton, "設定", {193, 15, 30, 13}, "", "設定を開く"},
    {1003, ControlKind::radioButton, "MAP1", {133, 7, 41, 8}, "MAP1", "地図1を表示"},
    {1007, ControlKind::radioButton, "MAP2", {133, 17, 41, 8}, "MAP2", "地図2を表示"},
    {1008, ControlKind::radioButton, "MAP3", {133, 27, 41, 8}, "MAP3", "地図3を表示"},
    {1006, ControlKind::readOnlyEdit, "", {21, 37, 72, 13}, "方位", "方位と最後のAD応答"},
    {1009, ControlKind::readOnlyEdit, "", {100, 37, 89, 13}, "R line", "インターフェースの状態"},
    {1010, ControlKind::readOnlyEdit, "", {191, 37, 24, 13}, "V line", "インターフェースの版"},
    {1051, ControlKind::pushButton, "HELP", {232, 15, 23, 13}, "", "ヘルプを開く"},
    {1052, ControlKind::readOnlyEdit, "", {217, 37, 80, 12}, "status", "クリックした方位とAD値"},
    {1005, ControlKind::pushButton, "ΔL", {7, 24, 32, 12}, "", "少しだけ左へ回す"},
    {1011, ControlKind::pushButton, "ΔR", {76, 24, 31, 12}, "", "少しだけ右へ回す"},
}};

// A map caption shows at most this many bytes of its STR text.
inline constexpr std::size_t mapCaptionMaxBytes = 63;

// Dialog 100, the About box.
inline constexpr TemplateRect aboutDialogSize{0, 0, 235, 55};
inline constexpr std::array<ControlTemplate, 3> aboutDialogControls{{
    {128, ControlKind::icon, "", {11, 17, 21, 21}, "Quelvo", ""},
    {-1, ControlKind::label, "", {40, 10, 119, 8}, "", ""},
    {1, ControlKind::pushButton, "OK", {178, 7, 50, 16}, "", ""},
}};

} // namespace quelvo::ui
