// The page as the program serves it: its files embedded byte for byte, nothing that the
// page's Content-Security-Policy would refuse or that reaches beyond the program, and a text
// in every language for every name the page asks for.

#include "text/Texts.h"
#include "web/PageAssets.h"
#include "web/PageTexts.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace quelvo;
using namespace quelvo::web;

namespace {

const std::string pageFolder = QUELVO_PAGE_DIR;

std::string FileText(const std::string& name) {
    std::ifstream file(pageFolder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

TEST(PageAssets, ServesEachFileAsItIsWithItsType) {
    const struct {
        const char* path;
        const char* file;
        const char* contentType;
    } cases[] = {
        {"/", "index.html", "text/html; charset=utf-8"},
        {"/remote.js", "remote.js", "text/javascript; charset=utf-8"},
        {"/remote.css", "remote.css", "text/css; charset=utf-8"},
    };
    for (const auto& c : cases) {
        const auto asset = FindPageAsset(c.path);
        ASSERT_TRUE(asset) << c.path;
        EXPECT_EQ(asset->contentType, c.contentType);
        const std::string onDisk = FileText(c.file);
        EXPECT_FALSE(onDisk.empty()) << c.file;
        EXPECT_EQ(asset->body, onDisk) << c.path;
    }
}

TEST(PageAssets, NothingElse) {
    for (const char* path :
         {"/index.html", "/remote.js?v=1", "/api/state", "", "/page/remote.js", "/REMOTE.JS"}) {
        EXPECT_FALSE(FindPageAsset(path)) << path;
    }
}

// default-src 'self' without 'unsafe-inline': no script or style in the page itself, and
// nothing fetched from anywhere but the program.
TEST(PageAssets, NothingInlineAndNothingFromElsewhere) {
    const std::string html = FileText("index.html");
    EXPECT_EQ(html.find("<style"), std::string::npos);
    EXPECT_FALSE(std::regex_search(html, std::regex(R"(\s(style|on[a-z]+)\s*=)")));
    EXPECT_EQ(Matches(html, std::regex(R"((<script[^>]*>))")),
              (std::set<std::string>{R"(<script src="/remote.js" defer>)"}));
    for (const char* file : {"index.html", "remote.js", "remote.css"}) {
        std::set<std::string> addresses =
            Matches(FileText(file), std::regex(R"(((https?:)?//[A-Za-z0-9.-]+\.[a-z]+))"));
        addresses.erase("http://www.w3.org"); // SVG's namespace, never fetched
        EXPECT_TRUE(addresses.empty()) << file << " names " << *addresses.begin();
    }
}

TEST(PageTexts, EveryLanguageHasEveryText) {
    for (const text::Language language : text::languages) {
        const auto texts = nlohmann::json::parse(PageTextsJson(language));
        ASSERT_TRUE(texts.is_object());
        EXPECT_EQ(texts.at("language"), language == text::Language::japanese ? "ja" : "en");
        for (const auto& [name, value] : texts.items()) {
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << name;
        }
    }
    EXPECT_EQ(nlohmann::json::parse(PageTextsJson(text::Language::english)).at("stop"), "Stop");
    EXPECT_EQ(nlohmann::json::parse(PageTextsJson(text::Language::japanese)).at("stop"), "停止");
}

// The names the page's structure (data-text) and its script (t(...), format(...)) ask for
// are the names the program answers with, neither more nor fewer.
TEST(PageTexts, AreTheOnesThePageAsksFor) {
    std::set<std::string> asked =
        Matches(FileText("index.html"), std::regex(R"re(data-text="([A-Za-z]+)")re"));
    asked.merge(Matches(FileText("remote.js"), std::regex(R"(\b(?:t|format)\('([A-Za-z]+)')")));
    const auto texts = nlohmann::json::parse(PageTextsJson({}));
    std::set<std::string> answered;
    for (const auto& [name, value] : texts.items()) {
        answered.insert(name);
    }
    answered.erase("language");
    EXPECT_EQ(asked, answered);
}

} // namespace
