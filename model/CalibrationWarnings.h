#pragma once
// The calibration warnings the settings dialog shows, spelled once. All of them are shown
// with the exclamation icon except tooFewPointsWarning, which has none.

#include <array>
#include <string_view>

namespace quelvo::warnings {

inline constexpr std::string_view enterMinimum = "最小値を入力してください";
inline constexpr std::string_view enterMaximum = "最大値を入力してください";
inline constexpr std::string_view minimumMaximumReversed = "最小と最大が逆です";
inline constexpr std::string_view tooFewPoints = "最低でも２データ入力してください";

// Indexed by row - 1.
inline constexpr std::array<std::string_view, 5> badAdValue{
    "1行目のADの値が不正です", "2行目のADの値が不正です", "3行目のADの値が不正です",
    "4行目のADの値が不正です", "5行目のADの値が不正です",
};
inline constexpr std::array<std::string_view, 5> badBearing{
    "1行目の角度の値が不正です", "2行目の角度の値が不正です", "3行目の角度の値が不正です",
    "4行目の角度の値が不正です", "5行目の角度の値が不正です",
};

} // namespace quelvo::warnings
