#include "web/PageTexts.h"

#include "text/CurrentLanguage.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace quelvo::web {

namespace {

using text::TextId;

struct PageText {
    std::string_view name; // as the page's script asks for it
    TextId id;
};

constexpr PageText pageTexts[] = {
    {"title", TextId::pageTitle},
    {"password", TextId::pagePassword},
    {"signIn", TextId::pageSignIn},
    {"signOut", TextId::pageSignOut},
    {"signInToTurn", TextId::pageSignInToTurn},
    {"signedOut", TextId::pageSignedOut},
    {"notEncrypted", TextId::pageNotEncrypted},
    {"bearing", TextId::pageBearing},
    {"bearingValue", TextId::pageBearingValue},
    {"mapName", TextId::pageMapName},
    {"target", TextId::pageTarget},
    {"turning", TextId::pageTurning},
    {"watchers", TextId::pageWatchers},
    {"linkOpen", TextId::pageLinkOpen},
    {"linkClosed", TextId::pageLinkClosed},
    {"linkReconnecting", TextId::pageLinkReconnecting},
    {"liveReconnecting", TextId::pageLiveReconnecting},
    {"unreachable", TextId::pageUnreachable},
    {"mapFailed", TextId::pageMapFailed},
    {"stop", TextId::pageStop},
    {"moveLeft", TextId::pageMoveLeft},
    {"moveRight", TextId::pageMoveRight},
    {"nudgeLeft", TextId::pageNudgeLeft},
    {"nudgeRight", TextId::pageNudgeRight},
    {"park", TextId::pagePark},
    {"presets", TextId::pagePresets},
    {"presetNumber", TextId::pagePresetNumber},
    {"turnTo", TextId::pageTurnTo},
    {"turn", TextId::pageTurn},
    {"clickedBearing", TextId::pageClickedBearing},
    {"heldBy", TextId::pageHeldBy},
    {"holding", TextId::pageHolding},
    {"takeOver", TextId::pageTakeOver},
    {"release", TextId::pageRelease},
    {"takenOverBy", TextId::pageTakenOverBy},
    {"lockEnded", TextId::pageLockEnded},
};

} // namespace

std::string PageTextsJson(text::Language language) {
    nlohmann::json texts = nlohmann::json::object();
    for (const PageText& pageText : pageTexts) {
        texts[std::string(pageText.name)] = std::string(text::Text(pageText.id, language));
    }
    texts["language"] = std::string(text::CodeOfLanguage(language));
    return texts.dump();
}

} // namespace quelvo::web
