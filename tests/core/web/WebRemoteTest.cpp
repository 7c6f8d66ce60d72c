// The web remote's rules behind the HTTP server: sessions and their tokens, the origin, the
// lock, the held turns, the watchers and the state sent to them, on a fake clock.

#include "web/WebRemote.h"

#include "tests/support/ManualDispatcher.h"
#include "tests/support/WaitUntil.h"
#include "text/TextFormat.h"
#include "web/PageAssets.h"
#include "web/PageTexts.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

using namespace quelvo;
using namespace quelvo::web;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

class RecordingReplies final : public RemoteReplies {
public:
    void respond(RequestId id, HttpResponse response) override {
        responses[id] = std::move(response);
    }
    bool sendEvent(RequestId id, std::string_view bytes) override {
        if (gone.contains(id)) {
            return false;
        }
        events[id].emplace_back(bytes);
        return true;
    }
    void closeStream(RequestId id) override { closed.push_back(id); }
    // The map is drawn on a thread of its own, which posts its answer from there.
    void post(std::function<void()> task) override {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    std::function<void()> nextTask() {
        const std::lock_guard lock(mutex);
        if (tasks.empty()) {
            return {};
        }
        auto task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }

    std::map<RequestId, HttpResponse> responses;
    std::map<RequestId, std::vector<std::string>> events;
    std::vector<RequestId> closed;
    std::set<RequestId> gone;
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

// The password is "right", the key "the-key"; every check answers at once unless busy.
class InstantCheck final : public PasswordCheck {
public:
    bool check(std::string password, std::string encoded, Done done) override {
        if (busy) {
            return false;
        }
        ++checks;
        done(encoded == "hash-of:" + password);
        return true;
    }
    bool busy = false;
    int checks = 0;
};

class RecordingCommands final : public RemoteCommands {
public:
    CommandResult record(std::string what) {
        calls.push_back(std::move(what));
        return {"status after " + calls.back()};
    }
    CommandResult turnTo(double bearing) override {
        return record("turn " + std::to_string(static_cast<int>(bearing * 10)));
    }
    CommandResult turnToPlace(const std::string& place) override {
        return record("place " + place);
    }
    CommandResult stop() override { return record("stop"); }
    CommandResult park() override { return record("park"); }
    CommandResult preset(int index) override { return record("preset " + std::to_string(index)); }
    CommandResult move(Direction direction) override {
        return record(direction == Direction::left ? "left" : "right");
    }
    CommandResult nudge(Direction direction) override {
        return record(direction == Direction::left ? "nudge left" : "nudge right");
    }
    MapDrawing mapDrawing() override {
        return {"the map", [] { return std::string("<svg/>"); }};
    }
    std::vector<std::string> calls;
};

std::string Holder(const char* peer) {
    return text::FormatText(text::TextId::webHolderSince, peer, "14:02 UTC");
}

struct Browser {
    std::string cookie;
    std::string token;
    std::string peer = "192.168.1.20";
};

class WebRemoteTest : public ::testing::Test {
protected:
    WebSettings settings() const {
        WebSettings values;
        values.enabled = true;
        values.address = "0.0.0.0";
        values.port = 8073;
        values.passwordHash = "hash-of:right";
        values.apiKeyHash = "hash-of:the-key";
        values.idleTimeoutSeconds = 600;
        return values;
    }

    void start(WebSettings values) {
        remote = std::make_unique<WebRemote>(
            WebRemote::Ports{replies, window, commands, check,
                             [this](int count) { watchers.push_back(count); }},
            std::move(values));
        remote->setClocks([this] { return now; },
                          [] { return std::chrono::system_clock::time_point(14h + 2min); });
    }
    void SetUp() override { start(settings()); }

    // Runs the window's and the server's work until none is left.
    void settle() {
        bool ran = true;
        while (ran) {
            ran = window.runPending() != 0;
            while (const auto task = replies.nextTask()) {
                task();
                ran = true;
            }
        }
    }

    HttpResponse send(const std::string& method, const std::string& path,
                      const std::string& body = "", const Browser* browser = nullptr,
                      std::vector<std::pair<std::string, std::string>> headers = {}) {
        HttpRequest request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.peer = browser ? browser->peer : "192.168.1.20";
        request.headers = {{"host", "station:8073"}};
        if (!body.empty()) {
            request.headers.emplace_back("content-type", "application/json");
        }
        if (browser && !browser->cookie.empty()) {
            request.headers.emplace_back("cookie", "theme=dark; " + browser->cookie);
            request.headers.emplace_back("x-csrf-token", browser->token);
        }
        for (auto& header : headers) {
            request.headers.push_back(std::move(header));
        }
        const RequestId id = ++lastId;
        remote->handle(id, request);
        EXPECT_TRUE(test::WaitUntil([&] {
            settle();
            return replies.responses.contains(id);
        })) << method
            << " " << path;
        return replies.responses[id];
    }

    Browser signIn(const std::string& peer = "192.168.1.20") {
        Browser browser;
        browser.peer = peer;
        const HttpResponse response =
            send("POST", "/api/session", R"({"password":"right"})", &browser);
        EXPECT_EQ(response.status, 200) << response.body;
        for (const auto& [name, value] : response.headers) {
            if (name == "Set-Cookie") {
                browser.cookie = value.substr(0, value.find(';'));
            }
        }
        browser.token = Json::parse(response.body)["token"];
        return browser;
    }

    RequestId openStream(const Browser* browser) {
        send("GET", "/api/events", "", browser);
        return lastId;
    }

    Json lastState(RequestId stream) {
        const std::string& event = replies.events.at(stream).back();
        return Json::parse(event.substr(event.find("data: ") + 6));
    }

    std::chrono::steady_clock::time_point now{1h};
    RecordingReplies replies;
    test::ManualDispatcher window;
    RecordingCommands commands;
    InstantCheck check;
    std::vector<int> watchers;
    std::unique_ptr<WebRemote> remote;
    RequestId lastId = 0;
};

TEST_F(WebRemoteTest, SignInGivesAStrictCookieAndATokenAndANewIdentifierEachTime) {
    const Browser first = signIn();
    const HttpResponse response = send("POST", "/api/session", R"({"password":"right"})", &first);
    std::string cookie;
    for (const auto& [name, value] : response.headers) {
        if (name == "Set-Cookie") {
            cookie = value;
        }
    }
    EXPECT_NE(cookie.find("; HttpOnly"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("; SameSite=Strict"), std::string::npos) << cookie;
    EXPECT_EQ(cookie.find("Secure"), std::string::npos) << cookie;
    // At least 128 random bits: 32 bytes as base64url.
    EXPECT_GE(cookie.find(';') - cookie.find('=') - 1, 43U) << cookie;
    EXPECT_NE(cookie.substr(0, cookie.find(';')), first.cookie);
    // The identifier from before the second sign-in no longer works.
    EXPECT_EQ(send("POST", "/api/stop", "", &first).status, 401);
}

TEST_F(WebRemoteTest, CommandsWithoutEverythingRightAreRefusedAndTurnNothing) {
    const Browser browser = signIn();
    Browser noToken = browser;
    noToken.token.clear();
    Browser wrongToken = browser;
    wrongToken.token[0] = wrongToken.token[0] == 'A' ? 'B' : 'A';
    struct Case {
        const Browser* browser;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        int status;
    };
    const std::vector<Case> cases{
        {nullptr, {}, R"({"bearing":10})", 401},
        {&noToken, {}, R"({"bearing":10})", 403},
        {&wrongToken, {}, R"({"bearing":10})", 403},
        {&browser, {{"origin", "http://evil.example"}}, R"({"bearing":10})", 403},
        {&browser, {{"origin", "https://station:8073"}}, R"({"bearing":10})", 403},
        {&browser, {}, R"({"bearing":"north"})", 400},
        {&browser, {}, R"({"bearing":1e9})", 400},
        {&browser, {}, "[10]", 400},
        {&browser, {{"authorization", "Bearer wrong-key"}}, R"({"bearing":10})", 401},
    };
    for (const Case& c : cases) {
        const HttpResponse response = send("POST", "/api/turn", c.body, c.browser, c.headers);
        EXPECT_EQ(response.status, c.status) << c.body << " " << response.body;
        EXPECT_TRUE(Json::parse(response.body).contains("error")) << response.body;
    }
    EXPECT_TRUE(commands.calls.empty());

    // A body that is not sent as JSON.
    HttpRequest request;
    request.method = "POST";
    request.path = "/api/turn";
    request.body = R"({"bearing":10})";
    request.headers = {{"host", "station:8073"},
                       {"content-type", "text/plain"},
                       {"cookie", browser.cookie},
                       {"x-csrf-token", browser.token}};
    remote->handle(++lastId, request);
    settle();
    EXPECT_EQ(replies.responses[lastId].status, 415);
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(WebRemoteTest, ACommandRunsOnTheWindowsThreadAndAnswersWithItsStatus) {
    const Browser browser = signIn();
    const HttpResponse response = send("POST", "/api/turn", R"({"bearing":123.4})", &browser,
                                       {{"origin", "http://station:8073"}});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(Json::parse(response.body)["status"], "status after turn 1234");
    EXPECT_EQ(send("POST", "/api/turn", R"({"bearing":-90})", &browser).status, 200);
    EXPECT_EQ(commands.calls.back(), "turn 2700") << "a signed bearing is the same direction";
    for (const auto& [path, body, call] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"/api/turn", R"({"place":"PM95vq"})", "place PM95vq"},
             {"/api/park", "", "park"},
             {"/api/preset", R"({"index":3})", "preset 3"},
             {"/api/nudge", R"({"direction":"left"})", "nudge left"},
             {"/api/stop", "", "stop"}}) {
        EXPECT_EQ(send("POST", path, body, &browser).status, 200) << path;
        EXPECT_EQ(commands.calls.back(), call);
    }
    // The API key stands in for a session and its token.
    Browser script;
    EXPECT_EQ(send("POST", "/api/park", "", &script, {{"authorization", "Bearer the-key"}}).status,
              409)
        << "the browser holds the rotator";
}

TEST_F(WebRemoteTest, OneOperatorDrivesAtATimeAndATakeOverIsExplicitAndSeen) {
    const Browser first = signIn("192.168.1.20");
    const Browser second = signIn("192.168.1.30");
    const RequestId firstPage = openStream(&first);
    ASSERT_EQ(send("POST", "/api/turn", R"({"bearing":90})", &first).status, 200);

    const HttpResponse refused = send("POST", "/api/turn", R"({"bearing":180})", &second);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(Json::parse(refused.body)["holder"], Holder("192.168.1.20"));
    EXPECT_EQ(send("POST", "/api/stop", "", &second).status, 200) << "anyone may stop";
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"turn 900", "stop"}));

    now += 1s;
    remote->tick();
    EXPECT_TRUE(lastState(firstPage)["holding"]);
    const std::size_t before = replies.events[firstPage].size();
    now += 1s;
    ASSERT_EQ(send("POST", "/api/lock", "", &second).status, 200);
    now += 1s;
    remote->tick();
    ASSERT_GT(replies.events[firstPage].size(), before);
    for (std::size_t event = before; event < replies.events[firstPage].size(); ++event) {
        const std::string& text = replies.events[firstPage][event];
        EXPECT_EQ(text.find("\"holder\":null"), std::string::npos) << "never free between";
    }
    const Json seen = lastState(firstPage);
    EXPECT_FALSE(seen["holding"]);
    EXPECT_EQ(seen["holder"], Holder("192.168.1.30"));
    EXPECT_EQ(send("POST", "/api/turn", R"({"bearing":10})", &first).status, 409);
    EXPECT_EQ(send("POST", "/api/turn", R"({"bearing":10})", &second).status, 200);

    ASSERT_EQ(send("DELETE", "/api/lock", "", &second).status, 200);
    EXPECT_EQ(send("POST", "/api/park", "", &first).status, 200) << "free again";
}

TEST_F(WebRemoteTest, AHeldTurnStopsOnceThePageStopsConfirmingIt) {
    const Browser browser = signIn();
    ASSERT_EQ(send("POST", "/api/move", R"({"direction":"right"})", &browser).status, 200);
    for (int confirmations = 0; confirmations < 5; ++confirmations) {
        now += 1s;
        remote->tick();
        ASSERT_EQ(send("POST", "/api/move", R"({"direction":"right"})", &browser).status, 200);
    }
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"right"})) << "confirmed, not re-sent";

    now += WebRemote::heldTurnLimit - 1ms;
    remote->tick();
    settle();
    EXPECT_EQ(commands.calls.back(), "right");
    now += 1ms;
    remote->tick();
    settle();
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"right", "stop"}));
}

TEST_F(WebRemoteTest, LosingTheRotatorStopsATurnHeldOnIt) {
    const Browser first = signIn("192.168.1.20");
    const Browser second = signIn("192.168.1.30");
    ASSERT_EQ(send("POST", "/api/move", R"({"direction":"left"})", &first).status, 200);
    ASSERT_EQ(send("POST", "/api/lock", "", &second).status, 200);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"left", "stop"}));

    ASSERT_EQ(send("POST", "/api/move", R"({"direction":"right"})", &second).status, 200);
    EXPECT_EQ(send("DELETE", "/api/session", "", &second).status, 200);
    settle();
    EXPECT_EQ(commands.calls.back(), "stop") << "signing out lets go";

    // An idle session ends, and with it the turn it held.
    const Browser third = signIn("192.168.1.40");
    ASSERT_EQ(send("POST", "/api/move", R"({"direction":"right"})", &third).status, 200);
    now += std::chrono::seconds(settings().idleTimeoutSeconds);
    remote->tick();
    settle();
    EXPECT_EQ(commands.calls.back(), "stop");
    EXPECT_EQ(send("POST", "/api/park", "", &third).status, 401);
}

TEST_F(WebRemoteTest, ThePageAndItsTextsAreServedWithoutSigningIn) {
    for (const char* path : {"/", "/remote.js", "/remote.css"}) {
        const HttpResponse page = send("GET", path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_EQ(page.contentType, FindPageAsset(path)->contentType) << path;
        EXPECT_EQ(page.body, FindPageAsset(path)->body) << path;
    }
    WebSettings inTheBrowsersLanguage = settings();
    inTheBrowsersLanguage.browserLanguage = true;
    start(inTheBrowsersLanguage);
    const HttpResponse texts = send("GET", "/api/texts", "", nullptr, {{"accept-language", "en"}});
    EXPECT_EQ(texts.status, 200);
    EXPECT_EQ(Json::parse(texts.body), Json::parse(PageTextsJson(text::Language::english)));
    EXPECT_EQ(send("GET", "/index.html").status, 404);
}

TEST_F(WebRemoteTest, VisitorsWatchOnlyWhereAllowedAndNeverCommand) {
    EXPECT_EQ(send("GET", "/api/state").status, 401);
    EXPECT_EQ(send("GET", "/api/events").status, 401);
    EXPECT_EQ(send("GET", "/api/map").status, 401);

    WebSettings open = settings();
    open.viewers = true;
    start(open);
    const HttpResponse state = send("GET", "/api/state");
    EXPECT_EQ(state.status, 200);
    EXPECT_FALSE(Json::parse(state.body)["signedIn"]);
    EXPECT_EQ(send("GET", "/api/map").body, "<svg/>");
    EXPECT_EQ(send("POST", "/api/stop").status, 401);
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(WebRemoteTest, WatchersGetTheStateAtMostTenTimesASecondAndAreCounted) {
    WebSettings open = settings();
    open.viewers = true;
    start(open);
    const RequestId page = openStream(nullptr);
    EXPECT_EQ(replies.responses[page].status, 200);
    EXPECT_TRUE(replies.responses[page].eventStream);
    EXPECT_NE(replies.responses[page].body.find("event: state\ndata: {"), std::string::npos);
    EXPECT_EQ(watchers.back(), 1);

    now += 1s;
    replies.events.clear();
    for (int step = 0; step < 5; ++step) {
        RemoteState state;
        state.bearing = 10 + step;
        state.link = "open";
        remote->show(state);
        now += 10ms;
    }
    ASSERT_EQ(replies.events[page].size(), 1U);
    EXPECT_EQ(lastState(page)["bearing"], 10);
    now += WebRemote::eventSpacing;
    remote->tick();
    ASSERT_EQ(replies.events[page].size(), 2U);
    EXPECT_EQ(lastState(page)["bearing"], 14) << "the newest, not each step";
    EXPECT_EQ(lastState(page)["watchers"], 1);

    remote->streamClosed(page);
    EXPECT_EQ(watchers.back(), 0);
}

TEST_F(WebRemoteTest, SignOutClosesTheSessionsPagesWhenVisitorsMayNotWatch) {
    const Browser browser = signIn();
    const RequestId page = openStream(&browser);
    ASSERT_EQ(replies.responses[page].status, 200);
    const HttpResponse response = send("DELETE", "/api/session", "", &browser);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(replies.closed, (std::vector<RequestId>{page}));
    EXPECT_EQ(watchers.back(), 0);
    EXPECT_EQ(send("GET", "/api/state", "", &browser).status, 401);
}

TEST_F(WebRemoteTest, WrongPasswordsAreSlowedAndTheRightOneWorksAfterTheWait) {
    Browser attacker;
    int slowed = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const HttpResponse response =
            send("POST", "/api/session", R"({"password":"guess"})", &attacker);
        if (response.status == 429) {
            ++slowed;
            bool retryAfter = false;
            for (const auto& [name, value] : response.headers) {
                retryAfter = retryAfter || (name == "Retry-After" && std::stoi(value) >= 1);
            }
            EXPECT_TRUE(retryAfter);
        } else {
            EXPECT_EQ(response.status, 401);
        }
    }
    EXPECT_EQ(check.checks, SignInThrottle::freeFailures) << "the rest never hashed";
    EXPECT_EQ(slowed, 100 - SignInThrottle::freeFailures);
    EXPECT_EQ(send("POST", "/api/session", R"({"password":"right"})", &attacker).status, 429);
    now += 1s;
    EXPECT_EQ(send("POST", "/api/session", R"({"password":"right"})", &attacker).status, 200);

    check.busy = true;
    EXPECT_EQ(send("POST", "/api/session", R"({"password":"right"})").status, 429);
}

TEST(SignInThrottle, EachFailureBeyondTheFreeOnesDoublesTheWait) {
    SignInThrottle throttle;
    auto now = std::chrono::steady_clock::time_point{1h};
    for (int i = 0; i < SignInThrottle::freeFailures; ++i) {
        ASSERT_FALSE(throttle.begin("10.0.0.1", now));
        EXPECT_EQ(throttle.begin("10.0.0.1", now), 1s) << "one attempt under way at a time";
        throttle.failed("10.0.0.1", now);
    }
    for (const auto wait : {1s, 2s, 4s, 8s}) {
        EXPECT_EQ(throttle.begin("10.0.0.1", now), wait);
        EXPECT_FALSE(throttle.begin("10.0.0.2", now)) << "another address is not slowed";
        throttle.succeeded("10.0.0.2");
        now += wait;
        ASSERT_FALSE(throttle.begin("10.0.0.1", now));
        throttle.failed("10.0.0.1", now);
    }
    now += 16s;
    ASSERT_FALSE(throttle.begin("10.0.0.1", now));
    throttle.succeeded("10.0.0.1");
    EXPECT_FALSE(throttle.begin("10.0.0.1", now)) << "a success forgives";
}

TEST(SignInThrottle, ManyFailuresFromEverywhereSpaceEveryAttempt) {
    SignInThrottle throttle;
    auto now = std::chrono::steady_clock::time_point{1h};
    for (int i = 0; i < SignInThrottle::accountFailures; ++i) {
        const std::string address = "10.0.1." + std::to_string(i);
        ASSERT_FALSE(throttle.begin(address, now));
        throttle.failed(address, now);
        now += 100ms;
    }
    EXPECT_TRUE(throttle.begin("10.0.2.1", now));
    now += 1s;
    ASSERT_FALSE(throttle.begin("10.0.2.1", now));
    throttle.abandoned("10.0.2.1");
    EXPECT_EQ(throttle.begin("10.0.2.2", now + 500ms), 1s);
    EXPECT_FALSE(throttle.begin("10.0.2.2", now + 1s));
    throttle.abandoned("10.0.2.2");
    now += SignInThrottle::accountWindow;
    EXPECT_FALSE(throttle.begin("10.0.2.3", now + 1s));
}

} // namespace
