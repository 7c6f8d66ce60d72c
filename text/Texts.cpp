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
    // Main window
    {TextId::networkServerFailed, "rotctld サーバーを開始できませんでした"},
    {TextId::generatedMapFailed, "地図を生成できませんでした。地図ファイルを表示します。"},
    {TextId::noStation, "局の位置が設定されていません。「局の位置と地図」で設定してください。"},
    // Settings dialog and calibration plot
    // Station, turn to place, network settings, precise go-to, About
    {TextId::dialogOk, "OK"},
    {TextId::dialogCancel, "Cancel"},
    {TextId::stationTitle, "局の位置と地図"},
    {TextId::stationName, "局名"},
    {TextId::stationLocator, "ロケーター"},
    {TextId::stationLocatorHint, "PM95vq"},
    {TextId::stationLocatorCentreName, "ロケーターの中心"},
    {TextId::stationLocatorCentre, "中心: %s, %s"},
    {TextId::stationLatitude, "緯度"},
    {TextId::stationLatitudeHint, "35.68 (北が正)"},
    {TextId::stationLongitude, "経度"},
    {TextId::stationLongitudeHint, "139.77 (東が正)"},
    {TextId::stationLatLonLocatorName, "緯度経度のロケーター"},
    {TextId::stationLatLonLocator, "ロケーター: %s"},
    {TextId::stationLatLonFirst, "緯度と経度が両方あれば、ロケーターより優先します。"},
    {TextId::stationMaps, "生成する地図"},
    {TextId::stationRadius, "半径 (km)"},
    {TextId::stationCaption, "表示名"},
    {TextId::stationMap1, "MAP1"},
    {TextId::stationGenerateMap1, "MAP1 を生成する"},
    {TextId::stationRadiusMap1, "MAP1 の半径 (km)"},
    {TextId::stationCaptionMap1, "MAP1 の表示名"},
    {TextId::stationMap2, "MAP2"},
    {TextId::stationGenerateMap2, "MAP2 を生成する"},
    {TextId::stationRadiusMap2, "MAP2 の半径 (km)"},
    {TextId::stationCaptionMap2, "MAP2 の表示名"},
    {TextId::stationMap3, "MAP3"},
    {TextId::stationGenerateMap3, "MAP3 を生成する"},
    {TextId::stationRadiusMap3, "MAP3 の半径 (km)"},
    {TextId::stationCaptionMap3, "MAP3 の表示名"},
    {TextId::stationError, "入力の誤り"},
    {TextId::turnTitle, "指定地点へ回す"},
    {TextId::turnPlace, "地点"},
    {TextId::turnPlaceHint, "ロケーター、緯度,経度、または地名"},
    {TextId::turnPaths, "方位と距離"},
    {TextId::turnPathsText, "ショートパス: %s  %s\nロングパス: %s  %s"},
    {TextId::turnShortPath, "ショートパスで回す"},
    {TextId::turnLongPath, "ロングパスで回す"},
    {TextId::networkTitle, "ネットワーク制御 (rotctld)"},
    {TextId::networkEnabled, "rotctld サーバーを有効にする"},
    {TextId::networkAddress, "アドレス (IPv4)"},
    {TextId::networkPort, "ポート"},
    {TextId::networkPark, "パーク方位 (K)"},
    {TextId::networkAllow, "許可するクライアント"},
    {TextId::networkAllowNote,
     "127.0.0.1 以外のアドレスで待ち受けるときは、許可するクライアントのアドレス (カンマ区切り) "
     "だけが接続できます。"},
    {TextId::preciseTitle, "精密停止"},
    {TextId::preciseSwitch, "精密停止 (目標のAD値±1で止める)"},
    {TextId::preciseNote, "目標の近くで読み取りを速め、ローテーターが停止後に惰性で回る量を学習して"
                          "、その分手前で止めます。"},
    {TextId::preciseLearnedName, "学習した値"},
    {TextId::preciseCoasting, "惰性 右: %s  左: %s"},
    {TextId::preciseSpeed, "  速度: %s AD/秒"},
    {TextId::preciseCoast, "%s AD (%d 回)"},
    {TextId::preciseNotLearned, "未学習"},
    {TextId::placeLatitudeMissing, "緯度が入っていません"},
    {TextId::placeLongitudeMissing, "経度が入っていません"},
    {TextId::placeLatitudeNotANumber, "緯度が数ではありません: 「%s」"},
    {TextId::placeLongitudeNotANumber, "経度が数ではありません: 「%s」"},
    {TextId::placeLatitudeRange, "緯度は -90 から 90 までの度で入れてください: 「%s」"},
    {TextId::placeLongitudeRange, "経度は -180 から 180 までの度で入れてください: 「%s」"},
    {TextId::placePairComma,
     "緯度と経度はコンマで区切って入れてください (例 35.68,139.77): 「%s」"},
    {TextId::placeBadLocator, "ロケーターが正しくありません (2, 4, 6, 8 文字、例 PM95vq): 「%s」"},
    {TextId::placeUnknown,
     "地点が分かりません。ロケーター、緯度,経度、または地名を入れてください: 「%s」"},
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
