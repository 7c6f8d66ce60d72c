#include "text/CurrentLanguage.h"

#include <atomic>

namespace quelvo::text {

namespace {

std::atomic<Language> current{Language::japanese};

} // namespace

Language CurrentLanguage() {
    return current.load(std::memory_order_relaxed);
}

void UseLanguage(Language language) {
    current.store(language, std::memory_order_relaxed);
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const Language language : languages) {
        if (code == CodeOfLanguage(language)) {
            return language;
        }
    }
    return std::nullopt;
}

std::string_view CodeOfLanguage(Language language) {
    switch (language) {
    case Language::japanese:
        return "ja";
    case Language::english:
        return "en";
    }
    return "ja";
}

} // namespace quelvo::text
