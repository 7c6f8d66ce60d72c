#include "presenter/settings/HamlibModelRows.h"

#include "base/Trim.h"
#include "text/TextFormat.h"

#include <algorithm>

namespace quelvo::presenter {

namespace {

// ASCII letters only: makers and models are named in ASCII, and a folded byte of a
// multi-byte character would match nothing it should not.
std::string Folded(std::string_view text) {
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

// Words parted by any blank the operator may type, an input method's wide space too.
std::vector<std::string> SearchWords(std::string_view search) {
    std::vector<std::string> words;
    std::string_view rest = base::TrimStart(search, base::typedBlanks);
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() &&
               base::TrimStart(rest.substr(end), base::typedBlanks).size() == rest.size() - end) {
            ++end;
        }
        words.push_back(Folded(rest.substr(0, end)));
        rest = base::TrimStart(rest.substr(end), base::typedBlanks);
    }
    return words;
}

bool Found(const rotator::HamlibModel& model, const std::vector<std::string>& words) {
    const std::string haystack =
        Folded(model.maker + ' ' + model.name + ' ' + std::to_string(model.number));
    return std::ranges::all_of(
        words, [&](const std::string& word) { return haystack.find(word) != std::string::npos; });
}

} // namespace

std::vector<ModelRow> HamlibModelRows(std::span<const rotator::HamlibModel> models,
                                      std::string_view search) {
    const std::vector<std::string> words = SearchWords(search);
    std::vector<ModelRow> rows;
    const std::string* heading = nullptr;
    for (const rotator::HamlibModel& model : models) {
        if (!Found(model, words)) {
            continue;
        }
        if (heading == nullptr || *heading != model.maker) {
            heading = &model.maker;
            rows.push_back({model.maker, 0});
        }
        rows.push_back({text::FormatText(text::TextId::rotatorModelRow, model.name, model.number),
                        model.number});
    }
    return rows;
}

} // namespace quelvo::presenter
