#pragma once
// The web remote's behaviour behind the HTTP server: who may watch and who may turn, the
// sessions and their form tokens, the API key, the lock that lets one operator drive at a
// time, the held turns that stop when the page stops confirming them, and the state sent to
// every watcher. Commands reach the rotator on the window's thread through RemoteCommands,
// as the window's own do; their answers go out once they have run.
//
// Every member runs on the server's I/O thread. Time comes from clocks a test may replace.

#include "base/Dispatcher.h"
#include "text/Texts.h"
#include "web/PasswordChecks.h"
#include "web/RemoteCommands.h"
#include "web/RemoteReplies.h"
#include "web/RemoteState.h"
#include "web/SignInThrottle.h"
#include "web/WebSessions.h"
#include "web/WebSettings.h"
#include "web/WorkQueue.h"
#include "web/http/HttpHandler.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::web {

class WebRemote final : public HttpHandler {
public:
    using Clock = std::chrono::steady_clock;
    using ClockFunction = std::function<Clock::time_point()>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // A turn held on the page stops this long after the page last confirmed it.
    static constexpr std::chrono::milliseconds heldTurnLimit{1500};
    // At most ten states a second go to each watcher.
    static constexpr std::chrono::milliseconds eventSpacing{100};
    static constexpr std::string_view sessionCookie = "quelvo_session";

    struct Ports {
        RemoteReplies& replies;
        base::Dispatcher& window;
        // Called on the window's thread only.
        RemoteCommands& commands;
        PasswordCheck& passwords;
        // The number of watchers (open event streams) changed; on the I/O thread.
        std::function<void(int watchers)> watchersChanged;
    };

    WebRemote(Ports ports, WebSettings settings);
    // On the window's thread, once the server has closed: a turn still held stops.
    ~WebRemote() override;
    WebRemote(const WebRemote&) = delete;
    WebRemote& operator=(const WebRemote&) = delete;

    void setClocks(ClockFunction clock, WallClock wall);

    void handle(RequestId id, const HttpRequest& request) override;
    void streamClosed(RequestId id) override;
    void tick() override;

    // What the window shows now; sent on to the watchers when it differs.
    void show(RemoteState state);

private:
    // Who sent a request: a signed-in session, a script with the API key, or nobody.
    struct Caller {
        enum class Kind { nobody, session, apiKey } kind = Kind::nobody;
        // The session's identifier, "api-key" for the key: whose the lock is.
        std::string key;
        std::string token;
        std::string label;
    };
    struct Holder {
        std::string key;
        std::string label;
    };
    struct HeldTurn {
        std::string key;
        Direction direction;
        Clock::time_point until;
    };
    struct Stream {
        // The session the stream belongs to; empty for a visitor or the API key.
        std::string session;
        std::string key;
        text::Language language;
    };
    using Command = std::function<CommandResult(RemoteCommands&)>;

    text::Language languageOf(const HttpRequest& request) const;
    HttpResponse error(int status, text::TextId id, const HttpRequest& request) const;
    void refuse(RequestId id, const HttpRequest& request, int status, text::TextId text,
                std::string_view why);

    // 429: try again after wait.
    void slowDown(RequestId id, const HttpRequest& request, text::TextId text,
                  std::chrono::seconds wait, std::string_view why);

    Caller sessionCaller(const HttpRequest& request, bool renew);
    // The caller of a request with an API key checks the key first, which may take a while.
    void withCaller(RequestId id, const HttpRequest& request,
                    std::function<void(const Caller&)> then);
    bool sameOrigin(const HttpRequest& request) const;
    bool mayWatch(const Caller& caller) const;
    // The page's files and texts; false for any other path.
    bool servePage(RequestId id, const HttpRequest& request);

    void signIn(RequestId id, const HttpRequest& request);
    void signOut(RequestId id, const HttpRequest& request);
    void openStream(RequestId id, const HttpRequest& request, const Caller& caller);
    void command(RequestId id, const HttpRequest& request, const Caller& caller);
    void sendMap(RequestId id, const HttpRequest& request);
    void mapDrawn(const std::string& key, std::string svg);
    // Runs the command on the window's thread and answers with its result.
    void run(RequestId id, const HttpRequest& request, Command command);

    // The lock goes to key; a turn held by the one who had it stops.
    void hold(const std::string& key, const std::string& label);
    void letGo(const std::string& key);
    void stopHeldTurn(std::string_view why);
    void endSessions(const std::vector<std::string>& ids);

    std::string stateJson(const Stream& stream) const;
    void changed();
    void sendStateIfDue();
    void watchersChanged();

    RemoteReplies& replies_;
    base::Dispatcher& window_;
    RemoteCommands& commands_;
    PasswordCheck& passwords_;
    std::function<void(int)> watchersChangedListener_;
    WebSettings settings_;
    ClockFunction clock_ = [] { return Clock::now(); };
    WallClock wall_ = [] { return std::chrono::system_clock::now(); };

    WebSessions sessions_;
    SignInThrottle throttle_;
    // The API key's digest once it has been checked, so that a script is not hashed again.
    std::string knownKeyDigest_;
    std::optional<Holder> holder_;
    std::optional<HeldTurn> heldTurn_;
    std::map<RequestId, Stream> streams_;
    // The map last drawn, and the requests waiting for the one being drawn.
    std::string mapKey_;
    std::string mapSvg_;
    std::map<std::string, std::vector<RequestId>> mapWaiting_;
    RemoteState state_;
    bool statePending_ = false;
    std::optional<Clock::time_point> stateSent_;
    // Looked at by the tasks on the window's thread, where the remote also goes.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    // Last: a drawing still running when the remote goes answers a closed server.
    WorkQueue mapWork_{1, 4, "quelvo-web-map"};
};

} // namespace quelvo::web
