#include "text/Texts.h"

#include <array>
#include <cstddef>

namespace quelvo {

namespace {

struct Row {
    TextId id;
    std::string_view japanese;
};

// In the order of TextId, so that a text is found by its key's value.
constexpr std::array<Row, static_cast<std::size_t>(TextId::count)> table{{
    {TextId::none, ""},
    // Controller and poll schedule
    {TextId::timerUnavailable, "timerが使えません"},
    {TextId::clickStatus, "角度:%d AD:%d"},
    {TextId::clickStatusSecondAd, ",AD:%d"},
    {TextId::goToTimedOut, "時間内に目標へ届かないため停止しました"},
    // Main window
    {TextId::networkServerFailed, "rotctld サーバーを開始できませんでした"},
    {TextId::generatedMapFailed, "地図を生成できませんでした。地図ファイルを表示します。"},
    {TextId::noStation, "局の位置が設定されていません。「局の位置と地図」で設定してください。"},
    {TextId::captionStop, "Stop"},
    {TextId::captionLeft, "L"},
    {TextId::captionRight, "R"},
    {TextId::captionSettings, "設定"},
    {TextId::captionMap1, "MAP1"},
    {TextId::captionMap2, "MAP2"},
    {TextId::captionMap3, "MAP3"},
    {TextId::captionHelp, "HELP"},
    {TextId::captionNudgeLeft, "ΔL"},
    {TextId::captionNudgeRight, "ΔR"},
    {TextId::nameDirection, "方位"},
    {TextId::nameRLine, "R line"},
    {TextId::nameVLine, "V line"},
    {TextId::nameStatus, "status"},
    {TextId::describeStop, "ローテーターを止める"},
    {TextId::describeLeft, "左へ回す"},
    {TextId::describeRight, "右へ回す"},
    {TextId::describeSettings, "設定を開く"},
    {TextId::describeMap1, "地図1を表示"},
    {TextId::describeMap2, "地図2を表示"},
    {TextId::describeMap3, "地図3を表示"},
    {TextId::describeDirection, "方位と最後のAD応答"},
    {TextId::describeRLine, "インターフェースの状態"},
    {TextId::describeVLine, "インターフェースの版"},
    {TextId::describeHelp, "ヘルプを開く"},
    {TextId::describeStatus, "クリックした方位とAD値"},
    {TextId::describeNudgeLeft, "少しだけ左へ回す"},
    {TextId::describeNudgeRight, "少しだけ右へ回す"},
    {TextId::menuAbout, "バージョン情報 Quelvo(&A)..."},
    {TextId::menuNetwork, "ネットワーク制御 (rotctld)(&N)..."},
    {TextId::menuCalibrationPlot, "校正グラフ(&G)"},
    {TextId::menuStation, "局の位置と地図(&S)..."},
    {TextId::menuTurnToPlace, "指定地点へ回す(&T)..."},
    {TextId::menuPreciseGoTo, "精密停止(&P)..."},
    {TextId::linkOpen, "open"},
    {TextId::linkReconnecting, "reconnecting"},
    {TextId::linkClosed, "closed"},
    {TextId::networkClients, " - rotctl %d 接続中"},
    {TextId::helpFailed, "HELPファイルの起動に失敗しました"},
    {TextId::aboutTitle, "バージョン情報 Quelvo"},
    {TextId::aboutVersion, "%s Version %s"},
    {TextId::aboutOk, "OK"},
    {TextId::aboutIcon, "Quelvo"},
    // Settings dialog and calibration plot
    // Station, turn to place, network settings, precise go-to, About
    // Serial link
    // Network control
    // Station map
}};

constexpr bool InKeyOrder() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool empty = table[i].japanese.empty() && table[i].id != TextId::none;
        if (static_cast<std::size_t>(table[i].id) != i || empty) {
            return false;
        }
    }
    return true;
}
static_assert(InKeyOrder(),
              "every key has one row, in the order of TextId, and every key but none a text");

} // namespace

std::string_view Text(TextId id, Language language) {
    const Row& row = table.at(static_cast<std::size_t>(id));
    switch (language) {
    case Language::japanese:
        return row.japanese;
    }
    return row.japanese;
}

std::string_view Text(TextId id) {
    return Text(id, Language::japanese);
}

} // namespace quelvo
