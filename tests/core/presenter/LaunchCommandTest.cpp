// The command line the Win32 program reads: what starts the window, and what is answered
// without it, on which stream and with which exit code.

#include "presenter/main/LaunchCommand.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quelvo::presenter {
namespace {

TEST(LaunchCommandTest, OptionsStartTheWindow) {
    const auto plain = ReadLaunchCommand("quelvo.exe", {});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(plain));
    EXPECT_FALSE(std::get<LaunchOptions>(plain).simulate);

    const auto simulated = ReadLaunchCommand("quelvo.exe", {"--simulate", "--simulate-bent"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(simulated));
    EXPECT_TRUE(std::get<LaunchOptions>(simulated).simulate);
    EXPECT_TRUE(std::get<LaunchOptions>(simulated).simulateBent);
    EXPECT_FALSE(std::get<LaunchOptions>(simulated).language) << "the profile's, unless told";

    for (const auto& [arguments, language] :
         {std::pair{std::vector<std::string>{"--language", "en"}, text::Language::english},
          std::pair{std::vector<std::string>{"--language=ja"}, text::Language::japanese}}) {
        const auto told = ReadLaunchCommand("quelvo.exe", arguments);
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(told)) << arguments.front();
        EXPECT_EQ(std::get<LaunchOptions>(told).language, language) << arguments.front();
    }
    EXPECT_FALSE(std::get<LaunchOptions>(plain).track) << "nothing followed, unless told";
    for (const auto& [arguments, body] :
         {std::pair{std::vector<std::string>{"--track", "sun"}, astro::Body::sun},
          std::pair{std::vector<std::string>{"--track=moon", "--simulate"}, astro::Body::moon}}) {
        const auto told = ReadLaunchCommand("quelvo.exe", arguments);
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(told)) << arguments.front();
        EXPECT_EQ(std::get<LaunchOptions>(told).track, body) << arguments.front();
    }
    EXPECT_FALSE(std::get<LaunchOptions>(plain).webPassword);
    const auto password = ReadLaunchCommand("quelvo.exe", {"--web-password"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(password));
    EXPECT_TRUE(std::get<LaunchOptions>(password).webPassword);
}

struct AnswerCase {
    std::vector<std::string> arguments;
    int code;
    bool onStandardError;
    std::string holds;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) {
        *out << argument << ' ';
    }
}

class LaunchAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LaunchAnswerTest, IsAnsweredWithoutTheWindow) {
    const auto read = ReadLaunchCommand("quelvo.exe", GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<LaunchAnswer>(read));
    const LaunchAnswer& answer = std::get<LaunchAnswer>(read);
    EXPECT_EQ(answer.code, GetParam().code);
    const std::string& shown = GetParam().onStandardError ? answer.err : answer.out;
    const std::string& silent = GetParam().onStandardError ? answer.out : answer.err;
    EXPECT_NE(shown.find(GetParam().holds), std::string::npos) << shown;
    EXPECT_TRUE(silent.empty()) << silent;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LaunchAnswerTest,
    ::testing::Values(AnswerCase{{"--help"}, 0, false, "--simulate"},
                      AnswerCase{{"-h", "--simulate"}, 0, false, "Usage: quelvo.exe [options]"},
                      AnswerCase{{"--version"}, 0, false, "Quelvo " QUELVO_VERSION "\n"},
                      AnswerCase{{"--bogus"}, 2, true, "Unknown option 'bogus'"},
                      AnswerCase{{"--bogus"}, 2, true, "Usage: quelvo.exe"},
                      AnswerCase{{"--"}, 2, true, "Unknown option '--'"},
                      AnswerCase{{"--simulate", "extra"}, 2, true, "unexpected argument 'extra'"},
                      AnswerCase{{"--help"}, 0, false, "--language en|ja"},
                      AnswerCase{{"--language", "de"}, 2, true, "takes en or ja, not 'de'"},
                      AnswerCase{{"--language"}, 2, true, "takes en or ja, not ''"},
                      AnswerCase{{"--language=English"}, 2, true, "not 'English'"},
                      AnswerCase{{"--help"}, 0, false, "--track sun|moon"},
                      AnswerCase{{"--track", "mars"}, 2, true, "takes sun or moon, not 'mars'"},
                      AnswerCase{{"--track"}, 2, true, "takes sun or moon, not ''"},
                      AnswerCase{{"--track=Sun"}, 2, true, "not 'Sun'"},
                      AnswerCase{{"--help"}, 0, false, "--web-password"},
                      AnswerCase{{"--web-password=x"}, 2, true, "Unknown option"}));

} // namespace
} // namespace quelvo::presenter
