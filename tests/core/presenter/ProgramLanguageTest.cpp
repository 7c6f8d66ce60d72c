// The language the windows start in, from the command line and the profile's [UI] language.

#include "presenter/main/ProgramLanguage.h"

#include "tests/support/FakeSettings.h"
#include "tests/support/WarningLog.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quelvo::presenter {
namespace {

using text::Language;

struct LanguageCase {
    std::optional<std::string> stored; // nothing: no [UI] language key
    std::optional<Language> commandLine;
    Language expected;
    bool warned;
};

TEST(ProgramLanguageTest, CommandLineThenProfileThenJapanese) {
    for (const LanguageCase& c : {
             LanguageCase{std::nullopt, std::nullopt, Language::japanese, false},
             LanguageCase{"", std::nullopt, Language::japanese, false},
             LanguageCase{"en", std::nullopt, Language::english, false},
             LanguageCase{"ja", std::nullopt, Language::japanese, false},
             LanguageCase{"en", Language::japanese, Language::japanese, false},
             LanguageCase{std::nullopt, Language::english, Language::english, false},
             LanguageCase{"EN", std::nullopt, Language::japanese, true},
             LanguageCase{"english", std::nullopt, Language::japanese, true},
         }) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        testing::FakeSettings settings;
        if (c.stored) {
            settings.set(profile::keys::uiLanguage, *c.stored);
        }
        const test::WarningLog log("quelvo.settings");
        EXPECT_EQ(StartingLanguage(c.commandLine, settings), c.expected);
        EXPECT_EQ(log.warnings().size(), c.warned ? 1U : 0U);
    }
}

} // namespace
} // namespace quelvo::presenter
