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
    {TextId::profileNotWritten, "設定ファイルに書き込めませんでした"},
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
