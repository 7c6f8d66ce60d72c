#include "presenter/main/MainWindowMenu.h"

#include "text/Texts.h"

#include <tuple>

namespace quelvo::presenter {

namespace {

// The preset's name as a menu shows it: its own ampersands doubled, after an access key
// 1..9, 0 for the tenth.
std::string PresetMenuText(std::size_t index, const station::Preset& preset) {
    std::string text = "&" + std::to_string((index + 1) % 10) + " ";
    for (const char c : station::PresetLabel(preset)) {
        text += c;
        if (c == '&') {
            text += '&';
        }
    }
    return text;
}

} // namespace

std::vector<MenuItem> MainWindowMenuItems(const station::Presets& presets, text::Language inUse,
                                          std::optional<bool> greyLine,
                                          std::optional<astro::Body> following) {
    std::vector<MenuItem> items;
    for (const auto& entry : mainWindowMenu) {
        items.push_back({entry.id, std::string(text::Text(entry.text))});
    }
    if (greyLine) {
        items.push_back({MenuId::greyLine,
                         std::string(text::Text(text::TextId::menuGreyLine)),
                         0,
                         false,
                         {},
                         *greyLine});
    }
    items.push_back({MenuId::park, std::string(text::Text(text::TextId::menuPark)), 0, true});
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (station::IsSet(presets[i])) {
            items.push_back({MenuId::preset, PresetMenuText(i, presets[i]), static_cast<int>(i)});
        }
    }
    items.push_back({MenuId::presets, std::string(text::Text(text::TextId::menuPresets))});
    for (const auto& [id, body, name] :
         {std::tuple{MenuId::trackSun, astro::Body::sun, text::TextId::menuTrackSun},
          std::tuple{MenuId::trackMoon, astro::Body::moon, text::TextId::menuTrackMoon}}) {
        items.push_back({id,
                         std::string(text::Text(name)),
                         0,
                         body == astro::Body::sun,
                         {},
                         following == body});
    }
    const std::string languages(text::Text(text::TextId::menuLanguage));
    for (const auto& [language, name] :
         {std::pair{text::Language::japanese, text::TextId::languageJapanese},
          std::pair{text::Language::english, text::TextId::languageEnglish}}) {
        items.push_back({MenuId::language, std::string(text::Text(name)),
                         static_cast<int>(language), language == text::Language::japanese,
                         languages, language == inUse});
    }
    return items;
}

} // namespace quelvo::presenter
