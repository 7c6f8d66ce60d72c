#include "geo/ReferencePlaces.h"

#include "base/Trim.h"

#include <algorithm>
#include <array>

namespace quelvo::geo {

namespace {

// Capitals and other places an operator aims at, spread over every bearing from Japan, most
// important first: where labels crowd on the map, the first keep theirs.
constexpr std::array places{
    ReferencePlace{"Tokyo", "東京", {35.68, 139.77}},
    ReferencePlace{"Washington", "ワシントン", {38.90, -77.04}},
    ReferencePlace{"London", "ロンドン", {51.51, -0.13}},
    ReferencePlace{"Moscow", "モスクワ", {55.76, 37.62}},
    ReferencePlace{"Beijing", "北京", {39.90, 116.40}},
    ReferencePlace{"Paris", "パリ", {48.86, 2.35}},
    ReferencePlace{"New Delhi", "ニューデリー", {28.61, 77.21}},
    ReferencePlace{"Sydney", "シドニー", {-33.87, 151.21}},
    ReferencePlace{"Cairo", "カイロ", {30.04, 31.24}},
    ReferencePlace{"Seoul", "ソウル", {37.57, 126.98}},
    ReferencePlace{"Berlin", "ベルリン", {52.52, 13.40}},
    ReferencePlace{"Rome", "ローマ", {41.90, 12.50}},
    ReferencePlace{"Madrid", "マドリード", {40.42, -3.70}},
    ReferencePlace{"New York", "ニューヨーク", {40.71, -74.01}},
    ReferencePlace{"Los Angeles", "ロサンゼルス", {34.05, -118.24}},
    ReferencePlace{"Mexico City", "メキシコシティ", {19.43, -99.13}},
    ReferencePlace{"Rio de Janeiro", "リオデジャネイロ", {-22.91, -43.17}},
    ReferencePlace{"Buenos Aires", "ブエノスアイレス", {-34.60, -58.38}},
    ReferencePlace{"Cape Town", "ケープタウン", {-33.92, 18.42}},
    ReferencePlace{"Nairobi", "ナイロビ", {-1.29, 36.82}},
    ReferencePlace{"Dubai", "ドバイ", {25.20, 55.27}},
    ReferencePlace{"Bangkok", "バンコク", {13.75, 100.50}},
    ReferencePlace{"Singapore", "シンガポール", {1.29, 103.85}},
    ReferencePlace{"Jakarta", "ジャカルタ", {-6.21, 106.85}},
    ReferencePlace{"Manila", "マニラ", {14.60, 120.98}},
    ReferencePlace{"Honolulu", "ホノルル", {21.31, -157.86}},
    ReferencePlace{"Anchorage", "アンカレッジ", {61.22, -149.90}},
    ReferencePlace{"Wellington", "ウェリントン", {-41.29, 174.78}},
    ReferencePlace{"Perth", "パース", {-31.95, 115.86}},
    ReferencePlace{"Lima", "リマ", {-12.05, -77.04}},
    ReferencePlace{"Reykjavik", "レイキャビク", {64.15, -21.94}},
    ReferencePlace{"Guam", "グアム", {13.44, 144.79}},
    ReferencePlace{"Suva", "スバ", {-18.14, 178.44}},
    ReferencePlace{"Ogasawara", "小笠原", {27.09, 142.19}},
    ReferencePlace{"Minamitorishima", "南鳥島", {24.29, 153.98}},
    ReferencePlace{"Easter Island", "イースター島", {-27.11, -109.35}},
    ReferencePlace{"South Pole", "南極点", {-90.0, 0.0}},
};

char FoldLatin(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldLatin(x) == FoldLatin(y); });
}

} // namespace

std::span<const ReferencePlace> ReferencePlaces() {
    return places;
}

const ReferencePlace* FindReferencePlace(std::string_view name) {
    name = base::Trim(name, base::spaceTabAndLineEnds);
    if (name.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(places, [name](const ReferencePlace& p) {
        return SameName(p.name, name) || p.localName == name;
    });
    return found == places.end() ? nullptr : &*found;
}

} // namespace quelvo::geo
