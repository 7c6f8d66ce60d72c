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
    {TextId::settingsTitle, "設定"},
    {TextId::settingsOk, "OK"},
    {TextId::settingsCancel, "キャンセル"},
    {TextId::settingsRow1Bearing, "1行目の角度"},
    {TextId::settingsRow2Bearing, "2行目の角度"},
    {TextId::settingsRow3Bearing, "3行目の角度"},
    {TextId::settingsRow4Bearing, "4行目の角度"},
    {TextId::settingsRow5Bearing, "5行目の角度"},
    {TextId::settingsRow1Ad, "1行目のADコン読取値"},
    {TextId::settingsRow2Ad, "2行目のADコン読取値"},
    {TextId::settingsRow3Ad, "3行目のADコン読取値"},
    {TextId::settingsRow4Ad, "4行目のADコン読取値"},
    {TextId::settingsRow5Ad, "5行目のADコン読取値"},
    {TextId::settingsRow1Computed, "1行目の計算で求めた角度"},
    {TextId::settingsRow2Computed, "2行目の計算で求めた角度"},
    {TextId::settingsRow3Computed, "3行目の計算で求めた角度"},
    {TextId::settingsRow4Computed, "4行目の計算で求めた角度"},
    {TextId::settingsRow5Computed, "5行目の計算で求めた角度"},
    {TextId::settingsSlantRises, "増加する"},
    {TextId::settingsSlantFalls, "減少する"},
    {TextId::settingsSlantGroup, "右(時計回り)回転で電圧が"},
    {TextId::settingsLinear, "1次式"},
    {TextId::settingsQuadratic, "2次式"},
    {TextId::settingsCubic, "3次式"},
    {TextId::settingsDegreeGroup, "補間方法の選択"},
    {TextId::settingsMinAd, "最小値(ADコン)"},
    {TextId::settingsMaxAd, "最大値(ADコン)"},
    {TextId::settingsNeedleColor, "針色"},
    {TextId::settingsMap1NeedleColor, "MAP1の針色を選ぶ"},
    {TextId::settingsMap2NeedleColor, "MAP2の針色を選ぶ"},
    {TextId::settingsMap3NeedleColor, "MAP3の針色を選ぶ"},
    {TextId::settingsMap1Swatch, "MAP1の針色の見本"},
    {TextId::settingsMap2Swatch, "MAP2の針色の見本"},
    {TextId::settingsMap3Swatch, "MAP3の針色の見本"},
    {TextId::settingsNeedleWidth, "針の太さ"},
    {TextId::settingsClearAd, "ADコン\n読取値\nクリア"},
    {TextId::settingsClearAdName, "ADコン読取値クリア"},
    {TextId::settingsInterpolate, "補間\n計算"},
    {TextId::settingsInterpolateName, "補間計算"},
    {TextId::settingsBearingColumn, "ANT方向\n(北を0度としたときの時計回りの角度)\n(0～359)"},
    {TextId::settingsAdColumn, "ADコン\n読取値\n(0～1023)"},
    {TextId::settingsLiveAd, "現在のADコン読取値"},
    {TextId::settingsLiveAdArrow, "⇒"},
    {TextId::settingsLeastSquares, "最小二乗法による近似"},
    {TextId::settingsComputedColumn, "計算で求めた角度"},
    {TextId::settingsInstruction, "最低でも２つの角度とADコン読取値を入力してください。\n\n入力完了"
                                  "後、「補間計算」のボタンを必ず押してください。"},
    {TextId::settingsDownArrow, "↓"},
    {TextId::settingsComPort, "COMポート番号"},
    {TextId::settingsPortWithDevice, "%s (%s)"},
    {TextId::settingsReadPeriod, "読取周期"},
    {TextId::settingsReadPeriodName, "読取周期(× 100ms)"},
    {TextId::settingsTimes100ms, "× 100ms"},
    {TextId::settingsInstantTime, "瞬時回転"},
    {TextId::settingsInstantTimeName, "瞬時回転(× 100ms)"},
    {TextId::settingsThresholdName, "回転目的のAD値が何以下になったら停止"},
    {TextId::settingsThresholdBefore, "回転目的のAD値が"},
    {TextId::settingsThresholdAfter, "以下になったら停止"},
    {TextId::settingsTimeout, "タイムアウト"},
    {TextId::settingsTimeoutName, "タイムアウト(秒)"},
    {TextId::settingsSeconds, "秒"},
    {TextId::settingsMap1, "MAP1"},
    {TextId::settingsMap2, "MAP2"},
    {TextId::settingsMap3, "MAP3"},
    {TextId::settingsMap1Caption, "MAP1の名前"},
    {TextId::settingsMap2Caption, "MAP2の名前"},
    {TextId::settingsMap3Caption, "MAP3の名前"},
    {TextId::settingsArrowUp, "%s 増やす"},
    {TextId::settingsArrowDown, "%s 減らす"},
    {TextId::settingsPlotButton, "グラフ"},
    {TextId::settingsEnterMinimum, "最小値を入力してください"},
    {TextId::settingsEnterMaximum, "最大値を入力してください"},
    {TextId::settingsMinimumMaximumReversed, "最小と最大が逆です"},
    {TextId::settingsTooFewPoints, "最低でも２データ入力してください"},
    {TextId::settingsBadAdValue, "%d行目のADの値が不正です"},
    {TextId::settingsBadBearing, "%d行目の角度の値が不正です"},
    {TextId::settingsLinearEquation, "Angle = %s*AD + %s"},
    {TextId::settingsQuadraticEquation, "Angle = %s*AD*AD + %s*AD + %s"},
    {TextId::settingsCubicEquation, "Angle = %s*AD*AD*AD + %s*AD*AD + %s*AD + %s"},
    {TextId::calibrationTurnsBack, "選択した補間式がAD %d～%d で折り返しています"},
    {TextId::calibrationBearing, "%d°"},
    {TextId::calibrationBearings, "%d°～%d°"},
    {TextId::calibrationUnreachable,
     "方位 %s には使用範囲のどのAD値でも届きません(クリックしても停止するだけです)"},
    {TextId::calibrationWildRow, "%d行目が補間式から %s° 離れています"},
    {TextId::plotTitle, "校正グラフ"},
    {TextId::plotNoDegree, "補間方法なし"},
    {TextId::plotSelected, "%s (選択)"},
    {TextId::plotRange, "使用範囲"},
    {TextId::plotRows, "校正点"},
    {TextId::plotWorstRow, "最大残差"},
    {TextId::plotLiveAd, "現在のAD"},
    {TextId::plotAdAxis, "AD値"},
    {TextId::plotBearingAxis, "角度 (°, 北から時計回り)"},
    {TextId::plotRowColumn, "行"},
    {TextId::plotAdColumn, "AD"},
    {TextId::plotBearingColumn, "角度"},
    {TextId::plotResidualColumn, "残差(°)"},
    {TextId::plotResiduals, "各行の残差"},
    {TextId::plotResidualsCaption, "残差 (選択した補間式)"},
    {TextId::plotRow, "%d行目"},
    {TextId::plotWorstMark, "%s ◀最大"},
    {TextId::plotWarnings, "警告"},
    {TextId::plotNoWarnings, "警告はありません"},
    {TextId::plotNoDegreeChosen, "補間方法が選ばれていません"},
    {TextId::plotStored, "保存済みの校正"},
    {TextId::plotFitted, "補間計算の結果 (OKで保存されます)"},
    {TextId::plotSource, "%s: %s"},
    {TextId::plotExport, "PNGで保存..."},
    {TextId::plotExportTitle, "校正グラフを保存"},
    {TextId::plotExportFilter, "PNG (*.png)"},
    {TextId::plotExportFailed, "保存できませんでした: %s"},
    // Station, turn to place, network settings, precise go-to, About
    // Serial link
    // Network control
    // Station map
    {TextId::mapStationOffEarth, "局の位置が地球の上にありません"},
    {TextId::mapRadiusOutOfRange, "地図の半径は %s から %s km です"},
    {TextId::mapTooSmall, "地図が小さすぎます"},
    {TextId::mapDataMissing, "地図データがありません: %s"},
    {TextId::mapDataUnreadable, "地図データを読めません: %s (%s)"},
    {TextId::mapDataBroken, "地図データが壊れています: %s (%s)"},
    {TextId::mapDataWrongShape, "地図データの形が違います: %s (%s)"},
    {TextId::mapDistance, "%s km"},
    {TextId::mapBearing, "%s°"},
    {TextId::mapLegendLatLon, "%s, %s"},
    {TextId::mapLegendRadius, "半径 %s"},
    {TextId::mapCredit, "Natural Earth"},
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
