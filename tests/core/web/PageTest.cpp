// The page as the program serves it: its files embedded byte for byte, nothing that the
// page's Content-Security-Policy would refuse or that reaches beyond the program, and a text
// in every language for every name the page asks for.

#include "text/Texts.h"
#include "web/PageAssets.h"
#include "web/PageTexts.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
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

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The names in `opener` NAME `closer` wherever opener starts a word, NAME of letters alone.
std::set<std::string> NamesBetween(const std::string& text, const std::string& opener,
                                   char closer) {
    std::set<std::string> found;
    for (std::size_t at = text.find(opener); at != std::string::npos;
         at = text.find(opener, at + 1)) {
        if (at > 0 && IsWordCharacter(text[at - 1])) {
            continue;
        }
        std::size_t end = at + opener.size();
        while (end < text.size() && IsLetter(text[end])) {
            ++end;
        }
        if (end > at + opener.size() && end < text.size() && text[end] == closer) {
            found.insert(text.substr(at + opener.size(), end - at - opener.size()));
        }
    }
    return found;
}

// Every <script ...> opening tag, whole.
std::set<std::string> ScriptTags(const std::string& html) {
    std::set<std::string> found;
    for (std::size_t at = html.find("<script"); at != std::string::npos;
         at = html.find("<script", at + 1)) {
        found.insert(html.substr(at, html.find('>', at) + 1 - at));
    }
    return found;
}

// A style or event-handler attribute: blank, "style" or "on" and letters, blanks, "=".
bool HasInlineAttribute(const std::string& html) {
    for (std::size_t at = 1; at < html.size(); ++at) {
        if (!std::isspace(static_cast<unsigned char>(html[at - 1]))) {
            continue;
        }
        std::size_t end = at;
        while (end < html.size() && IsLetter(html[end])) {
            ++end;
        }
        const std::string name = html.substr(at, end - at);
        if (name != "style" && !(name.size() > 2 && name.starts_with("on"))) {
            continue;
        }
        while (end < html.size() && std::isspace(static_cast<unsigned char>(html[end]))) {
            ++end;
        }
        if (end < html.size() && html[end] == '=') {
            return true;
        }
    }
    return false;
}

// The hosts named after "//" (with "http:" or "https:" before them when there is one).
std::set<std::string> Addresses(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find("//"); at != std::string::npos; at = text.find("//", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                     text[end] == '.' || text[end] == '-')) {
            ++end;
        }
        const std::string host = text.substr(at + 2, end - at - 2);
        const std::size_t dot = host.rfind('.');
        if (dot == std::string::npos || dot + 1 == host.size() || !IsLetter(host[dot + 1])) {
            continue;
        }
        std::size_t start = at;
        for (const std::string scheme : {"https:", "http:"}) {
            if (at >= scheme.size() &&
                text.compare(at - scheme.size(), scheme.size(), scheme) == 0) {
                start = at - scheme.size();
                break;
            }
        }
        found.insert(text.substr(start, end - start));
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
    EXPECT_FALSE(HasInlineAttribute(html));
    EXPECT_EQ(ScriptTags(html), (std::set<std::string>{R"(<script src="/remote.js" defer>)"}));
    for (const char* file : {"index.html", "remote.js", "remote.css"}) {
        std::set<std::string> addresses = Addresses(FileText(file));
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
    std::set<std::string> asked = NamesBetween(FileText("index.html"), "data-text=\"", '"');
    asked.merge(NamesBetween(FileText("remote.js"), "t('", '\''));
    asked.merge(NamesBetween(FileText("remote.js"), "format('", '\''));
    const auto texts = nlohmann::json::parse(PageTextsJson({}));
    std::set<std::string> answered;
    for (const auto& [name, value] : texts.items()) {
        answered.insert(name);
    }
    answered.erase("language");
    EXPECT_EQ(asked, answered);
}

} // namespace
