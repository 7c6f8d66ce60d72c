#include "web/WebRemote.h"

#include "base/Trim.h"
#include "model/BearingRange.h"
#include "text/CurrentLanguage.h"
#include "text/TextFormat.h"
#include "web/PageAssets.h"
#include "web/PageTexts.h"
#include "web/PasswordHash.h"
#include "web/WebLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace quelvo::web {

namespace {

using text::TextId;
using Json = nlohmann::json;

constexpr std::string_view apiKeyCaller = "api-key";
constexpr std::string_view jsonType = "application/json";

// The bearing as the page shows it: a tenth of a degree.
double Tenths(double value) {
    return std::round(value * 10) / 10;
}

std::string_view Trimmed(std::string_view text) {
    return base::Trim(text, base::spaceAndTab);
}

// The value of one cookie in a Cookie header, empty when it is not there.
std::string_view CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        const std::size_t end = header.find(';');
        const std::string_view pair = Trimmed(header.substr(0, end));
        if (const std::size_t equals = pair.find('=');
            equals != std::string_view::npos && pair.substr(0, equals) == name) {
            return pair.substr(equals + 1);
        }
        if (end == std::string_view::npos) {
            break;
        }
        header.remove_prefix(end + 1);
    }
    return {};
}

std::string_view BearerKey(const HttpRequest& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view header = request.header("authorization");
    return header.starts_with(scheme) ? Trimmed(header.substr(scheme.size())) : std::string_view{};
}

HttpResponse JsonResponse(int status, const Json& body) {
    HttpResponse response;
    response.status = status;
    response.body = body.dump();
    return response;
}

std::string Cookie(std::string_view value, bool secure, bool clear) {
    std::string cookie = std::string(WebRemote::sessionCookie) + "=" + std::string(value) +
                         "; Path=/; HttpOnly; SameSite=Strict";
    if (secure) {
        cookie += "; Secure";
    }
    if (clear) {
        cookie += "; Max-Age=0";
    }
    return cookie;
}

std::string UtcTime(std::chrono::system_clock::time_point time) {
    const auto minutes = std::chrono::floor<std::chrono::minutes>(time.time_since_epoch()).count();
    const auto ofDay = ((minutes % (24 * 60)) + 24 * 60) % (24 * 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d UTC", static_cast<int>(ofDay / 60),
                  static_cast<int>(ofDay % 60));
    return text;
}

std::optional<Direction> DirectionOf(const Json& body) {
    const auto found = body.find("direction");
    if (found == body.end() || !found->is_string()) {
        return std::nullopt;
    }
    if (*found == "left") {
        return Direction::left;
    }
    if (*found == "right") {
        return Direction::right;
    }
    return std::nullopt;
}

} // namespace

WebRemote::WebRemote(Ports ports, WebSettings settings)
    : replies_(ports.replies), window_(ports.window), commands_(ports.commands),
      passwords_(ports.passwords), watchersChangedListener_(std::move(ports.watchersChanged)),
      settings_(std::move(settings)),
      sessions_(std::chrono::seconds(settings_.idleTimeoutSeconds)) {}

WebRemote::~WebRemote() {
    // A page's held turn must not outlive the server that was watching it.
    if (heldTurn_) {
        commands_.stop();
    }
}

void WebRemote::setClocks(ClockFunction clock, WallClock wall) {
    clock_ = std::move(clock);
    wall_ = std::move(wall);
}

text::Language WebRemote::languageOf(const HttpRequest& request) const {
    if (settings_.browserLanguage) {
        // The first of the browser's languages that is one of ours.
        std::string_view accepted = request.header("accept-language");
        while (!accepted.empty()) {
            const std::size_t end = accepted.find(',');
            std::string_view item = Trimmed(accepted.substr(0, end));
            item = item.substr(0, item.find_first_of(";-"));
            if (const auto language = text::LanguageOfCode(item)) {
                return *language;
            }
            if (end == std::string_view::npos) {
                break;
            }
            accepted.remove_prefix(end + 1);
        }
    }
    return text::CurrentLanguage();
}

HttpResponse WebRemote::error(int status, TextId id, const HttpRequest& request) const {
    return JsonResponse(status, {{"error", text::Text(id, languageOf(request))}});
}

void WebRemote::refuse(RequestId id, const HttpRequest& request, int status, TextId text,
                       std::string_view why) {
    base::log::Warning(webLog) << "refused " << request.method << " " << request.path << " from "
                               << request.peer << ": " << why;
    replies_.respond(id, error(status, text, request));
}

void WebRemote::slowDown(RequestId id, const HttpRequest& request, TextId text,
                         std::chrono::seconds wait, std::string_view why) {
    base::log::Warning(webLog) << "refused " << why << ", from " << request.peer << ", "
                               << wait.count() << " s to wait";
    HttpResponse response = error(429, text, request);
    response.headers.emplace_back("Retry-After", std::to_string(wait.count()));
    replies_.respond(id, std::move(response));
}

WebRemote::Caller WebRemote::sessionCaller(const HttpRequest& request, bool renew) {
    const std::string_view id = CookieValue(request.header("cookie"), sessionCookie);
    if (id.empty()) {
        return {};
    }
    const WebSession* session = renew ? sessions_.use(id, clock_()) : sessions_.find(id);
    if (session == nullptr) {
        return {};
    }
    return {Caller::Kind::session, session->id, session->token,
            text::FormatText(TextId::webHolderSince, session->peer.c_str(),
                             UtcTime(session->signedIn).c_str())};
}

void WebRemote::withCaller(RequestId id, const HttpRequest& request,
                           std::function<void(const Caller&)> then) {
    const std::string_view key = BearerKey(request);
    if (key.empty()) {
        then(sessionCaller(request, true));
        return;
    }
    const Caller keyCaller{Caller::Kind::apiKey,
                           std::string(apiKeyCaller),
                           {},
                           text::FormatText(TextId::webApiKeyHolder, request.peer.c_str())};
    if (settings_.apiKeyHash.empty()) {
        refuse(id, request, 401, TextId::webWrongApiKey, "no API key is set");
        return;
    }
    if (!knownKeyDigest_.empty() && SameSecret(SecretDigest(key), knownKeyDigest_)) {
        then(keyCaller);
        return;
    }
    if (const auto wait = throttle_.begin(request.peer, clock_())) {
        slowDown(id, request, TextId::webSlowDown, *wait, "an API key: too many failures");
        return;
    }
    std::string keyText(key);
    const bool queued = passwords_.check(
        keyText, settings_.apiKeyHash,
        [this, id, request, keyCaller, then = std::move(then), keyText](bool matches) {
            replies_.post([this, id, request, keyCaller, then, keyText, matches] {
                if (!matches) {
                    throttle_.failed(request.peer, clock_());
                    refuse(id, request, 401, TextId::webWrongApiKey, "wrong API key");
                    return;
                }
                throttle_.succeeded(request.peer);
                knownKeyDigest_ = SecretDigest(keyText);
                then(keyCaller);
            });
        });
    if (!queued) {
        throttle_.abandoned(request.peer);
        slowDown(id, request, TextId::webChecksBusy, std::chrono::seconds(1),
                 "an API key: every check busy");
    }
}

bool WebRemote::sameOrigin(const HttpRequest& request) const {
    const std::string_view origin = request.header("origin");
    if (origin.empty()) {
        return true;
    }
    const std::string_view host = request.header("host");
    return !host.empty() && origin == (request.secure ? "https://" : "http://") + std::string(host);
}

bool WebRemote::servePage(RequestId id, const HttpRequest& request) {
    HttpResponse response;
    if (const auto asset = FindPageAsset(request.path)) {
        response.contentType = asset->contentType;
        response.body = asset->body;
    } else if (request.path == "/api/texts") {
        response.body = PageTextsJson(languageOf(request));
    } else {
        return false;
    }
    replies_.respond(id, std::move(response));
    return true;
}

bool WebRemote::mayWatch(const Caller& caller) const {
    return settings_.viewers || caller.kind != Caller::Kind::nobody;
}

void WebRemote::handle(RequestId id, const HttpRequest& request) {
    const std::string& path = request.path;
    const std::string& method = request.method;
    // The page and its texts are for anyone who reaches the server: they hold nothing of the
    // station, and the page itself asks for a sign-in where one is needed.
    if (method == "GET" && servePage(id, request)) {
        return;
    }
    if (path == "/api/session") {
        if (method == "GET") {
            const Caller caller = sessionCaller(request, true);
            Json body{{"signedIn", caller.kind == Caller::Kind::session}};
            if (caller.kind == Caller::Kind::session) {
                body["token"] = caller.token;
            }
            replies_.respond(id, JsonResponse(200, body));
        } else if (method == "POST") {
            signIn(id, request);
        } else if (method == "DELETE") {
            signOut(id, request);
        } else {
            refuse(id, request, 405, TextId::webNoSuchMethod, "method not allowed");
        }
        return;
    }
    if (path == "/api/state" || path == "/api/events" || path == "/api/map") {
        if (method != "GET") {
            refuse(id, request, 405, TextId::webNoSuchMethod, "method not allowed");
            return;
        }
        withCaller(id, request, [this, id, request](const Caller& caller) {
            if (!mayWatch(caller)) {
                refuse(id, request, 401, TextId::webSignInFirst, "not signed in");
            } else if (request.path == "/api/events") {
                openStream(id, request, caller);
            } else if (request.path == "/api/map") {
                sendMap(id, request);
            } else {
                HttpResponse response;
                response.body = stateJson({caller.kind == Caller::Kind::session ? caller.key : "",
                                           caller.key, languageOf(request)});
                replies_.respond(id, std::move(response));
            }
        });
        return;
    }
    static constexpr std::array<std::string_view, 7> commandPaths{
        "/api/turn", "/api/stop",  "/api/park", "/api/preset",
        "/api/move", "/api/nudge", "/api/lock"};
    if (std::find(commandPaths.begin(), commandPaths.end(), path) == commandPaths.end()) {
        replies_.respond(id, error(404, TextId::webNotFound, request));
        return;
    }
    if (method != "POST" && !(path == "/api/lock" && method == "DELETE")) {
        refuse(id, request, 405, TextId::webNoSuchMethod, "method not allowed");
        return;
    }
    if (!sameOrigin(request)) {
        refuse(id, request, 403, TextId::webForeignOrigin, "foreign origin");
        return;
    }
    withCaller(id, request, [this, id, request](const Caller& caller) {
        if (caller.kind == Caller::Kind::nobody) {
            refuse(id, request, 401, TextId::webSignInFirst, "not signed in");
            return;
        }
        if (caller.kind == Caller::Kind::session &&
            !SameSecret(request.header("x-csrf-token"), caller.token)) {
            refuse(id, request, 403, TextId::webBadToken, "missing or wrong form token");
            return;
        }
        command(id, request, caller);
    });
}

void WebRemote::signIn(RequestId id, const HttpRequest& request) {
    if (!sameOrigin(request)) {
        refuse(id, request, 403, TextId::webForeignOrigin, "foreign origin");
        return;
    }
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("password") ||
        !body["password"].is_string()) {
        refuse(id, request, 400, TextId::webBadRequest, "no password in the request");
        return;
    }
    if (settings_.passwordHash.empty()) {
        refuse(id, request, 401, TextId::webNoPassword, "no operator password is set");
        return;
    }
    if (const auto wait = throttle_.begin(request.peer, clock_())) {
        slowDown(id, request, TextId::webSlowDown, *wait, "a sign-in: too many failures");
        return;
    }
    const bool queued = passwords_.check(
        body["password"].get<std::string>(), settings_.passwordHash,
        [this, id, request](bool matches) {
            replies_.post([this, id, request, matches] {
                if (!matches) {
                    throttle_.failed(request.peer, clock_());
                    refuse(id, request, 401, TextId::webWrongPassword, "wrong password");
                    return;
                }
                throttle_.succeeded(request.peer);
                // A new identifier at every sign-in: one planted before it is worth nothing.
                const std::string_view old = CookieValue(request.header("cookie"), sessionCookie);
                if (!old.empty()) {
                    endSessions({std::string(old)});
                }
                const WebSession& session = sessions_.open(request.peer, clock_(), wall_());
                base::log::Info(webLog) << "signed in from " << request.peer;
                HttpResponse response =
                    JsonResponse(200, {{"signedIn", true}, {"token", session.token}});
                response.headers.emplace_back("Set-Cookie",
                                              Cookie(session.id, request.secure, false));
                replies_.respond(id, std::move(response));
            });
        });
    if (!queued) {
        throttle_.abandoned(request.peer);
        slowDown(id, request, TextId::webChecksBusy, std::chrono::seconds(1),
                 "a sign-in: every check busy");
    }
}

void WebRemote::signOut(RequestId id, const HttpRequest& request) {
    if (!sameOrigin(request)) {
        refuse(id, request, 403, TextId::webForeignOrigin, "foreign origin");
        return;
    }
    const Caller caller = sessionCaller(request, false);
    if (caller.kind == Caller::Kind::session) {
        if (!SameSecret(request.header("x-csrf-token"), caller.token)) {
            refuse(id, request, 403, TextId::webBadToken, "missing or wrong form token");
            return;
        }
        base::log::Info(webLog) << "signed out from " << request.peer;
        endSessions({caller.key});
    }
    HttpResponse response = JsonResponse(200, {{"signedIn", false}});
    response.headers.emplace_back("Set-Cookie", Cookie("", request.secure, true));
    replies_.respond(id, std::move(response));
}

void WebRemote::openStream(RequestId id, const HttpRequest& request, const Caller& caller) {
    Stream stream{caller.kind == Caller::Kind::session ? caller.key : "", caller.key,
                  languageOf(request)};
    const Stream& opened = streams_.emplace(id, std::move(stream)).first->second;
    HttpResponse response;
    response.eventStream = true;
    response.contentType = "text/event-stream";
    // The browser waits this long before it connects again by itself.
    response.body = "retry: 2000\n\nevent: state\ndata: " + stateJson(opened) + "\n\n";
    replies_.respond(id, std::move(response));
    watchersChanged();
}

void WebRemote::streamClosed(RequestId id) {
    if (streams_.erase(id) != 0) {
        watchersChanged();
    }
}

void WebRemote::sendMap(RequestId id, const HttpRequest& request) {
    window_.post([this, alive = std::weak_ptr<const bool>(alive_), id, request] {
        if (alive.expired()) {
            return;
        }
        MapDrawing drawing = commands_.mapDrawing();
        replies_.post([this, id, request, drawing = std::move(drawing)] {
            if (drawing.key == mapKey_) {
                HttpResponse response;
                response.contentType = "image/svg+xml";
                response.body = mapSvg_;
                replies_.respond(id, std::move(response));
                return;
            }
            std::vector<RequestId>& waiting = mapWaiting_[drawing.key];
            waiting.push_back(id);
            if (waiting.size() > 1) {
                return;
            }
            const bool queued = mapWork_.submit([this, drawing] {
                std::string svg = drawing.draw();
                replies_.post([this, key = drawing.key, svg = std::move(svg)]() mutable {
                    mapDrawn(key, std::move(svg));
                });
            });
            if (!queued) {
                mapWaiting_.erase(drawing.key);
                HttpResponse response = error(503, TextId::webChecksBusy, request);
                response.headers.emplace_back("Retry-After", "1");
                replies_.respond(id, std::move(response));
            }
        });
    });
}

void WebRemote::mapDrawn(const std::string& key, std::string svg) {
    mapKey_ = key;
    mapSvg_ = std::move(svg);
    const auto waiting = mapWaiting_.extract(key);
    if (waiting.empty()) {
        return;
    }
    for (const RequestId id : waiting.mapped()) {
        HttpResponse response;
        response.contentType = "image/svg+xml";
        response.body = mapSvg_;
        replies_.respond(id, std::move(response));
    }
}

void WebRemote::command(RequestId id, const HttpRequest& request, const Caller& caller) {
    const std::string& path = request.path;
    Json body = Json::object();
    if (!Trimmed(request.body).empty()) {
        if (!request.header("content-type").starts_with(jsonType)) {
            refuse(id, request, 415, TextId::webNeedsJson, "the body is not JSON");
            return;
        }
        body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            refuse(id, request, 400, TextId::webBadRequest, "the body is no JSON object");
            return;
        }
    }
    if (path == "/api/stop") {
        // Anyone signed in may stop the rotator, whoever holds it.
        heldTurn_.reset();
        run(id, request, [](RemoteCommands& commands) { return commands.stop(); });
        return;
    }
    if (path == "/api/lock") {
        if (request.method == "DELETE") {
            letGo(caller.key);
        } else {
            hold(caller.key, caller.label);
        }
        replies_.respond(id, JsonResponse(200, {{"ok", true}, {"status", ""}}));
        return;
    }
    if (holder_ && holder_->key != caller.key) {
        base::log::Warning(webLog) << "refused " << path << " from " << request.peer
                                   << ": the rotator is held by " << holder_->label;
        HttpResponse response = JsonResponse(
            409, {{"error", text::FormatText(TextId::webHeldBy, holder_->label.c_str())},
                  {"holder", holder_->label}});
        replies_.respond(id, std::move(response));
        return;
    }
    Command what;
    if (path == "/api/turn") {
        if (const auto bearing = body.find("bearing");
            bearing != body.end() && bearing->is_number()) {
            // Signed, north-centred or south-centred, as the network clients send them.
            const auto value = model::BearingInRange(bearing->get<double>());
            if (!value) {
                refuse(id, request, 400, TextId::webBadRequest, "bearing out of range");
                return;
            }
            what = [value = *value](RemoteCommands& commands) { return commands.turnTo(value); };
        } else if (const auto place = body.find("place");
                   place != body.end() && place->is_string()) {
            what = [place = place->get<std::string>()](RemoteCommands& commands) {
                return commands.turnToPlace(place);
            };
        }
    } else if (path == "/api/park") {
        what = [](RemoteCommands& commands) { return commands.park(); };
    } else if (path == "/api/preset") {
        if (const auto index = body.find("index");
            index != body.end() && index->is_number_integer()) {
            const int value = index->get<int>();
            what = [value](RemoteCommands& commands) { return commands.preset(value); };
        }
    } else if (const auto direction = DirectionOf(body)) {
        if (path == "/api/move") {
            const auto until = clock_() + heldTurnLimit;
            if (heldTurn_ && heldTurn_->key == caller.key && heldTurn_->direction == *direction) {
                // The page confirms that the button is still held.
                heldTurn_->until = until;
                hold(caller.key, caller.label);
                replies_.respond(id, JsonResponse(200, {{"ok", true}, {"status", ""}}));
                return;
            }
            hold(caller.key, caller.label);
            heldTurn_ = HeldTurn{caller.key, *direction, until};
            run(id, request,
                [way = *direction](RemoteCommands& commands) { return commands.move(way); });
            return;
        }
        what = [way = *direction](RemoteCommands& commands) { return commands.nudge(way); };
    }
    if (!what) {
        refuse(id, request, 400, TextId::webBadRequest, "a value is missing or wrong");
        return;
    }
    hold(caller.key, caller.label);
    heldTurn_.reset();
    run(id, request, std::move(what));
}

void WebRemote::run(RequestId id, const HttpRequest& request, Command command) {
    base::log::Debug(webLog) << request.path << " from " << request.peer;
    window_.post([this, alive = std::weak_ptr<const bool>(alive_), id,
                  command = std::move(command)] {
        if (alive.expired()) {
            return;
        }
        const CommandResult result = command(commands_);
        replies_.post([this, id, result] {
            if (result.failed) {
                replies_.respond(id, JsonResponse(422, {{"error", result.text}}));
            } else {
                replies_.respond(id, JsonResponse(200, {{"ok", true}, {"status", result.text}}));
            }
        });
    });
}

void WebRemote::hold(const std::string& key, const std::string& label) {
    if (holder_ && holder_->key == key) {
        return;
    }
    if (holder_) {
        base::log::Info(webLog) << label << " took the rotator over from " << holder_->label;
        // Straight from one holder to the next: no page sees the rotator free between them.
        if (heldTurn_ && heldTurn_->key == holder_->key) {
            stopHeldTurn("its operator was taken over");
        }
    }
    holder_ = Holder{key, label};
    changed();
}

void WebRemote::letGo(const std::string& key) {
    if (heldTurn_ && heldTurn_->key == key) {
        stopHeldTurn("its operator let go of the rotator");
    }
    if (holder_ && holder_->key == key) {
        holder_.reset();
        changed();
    }
}

void WebRemote::stopHeldTurn(std::string_view why) {
    heldTurn_.reset();
    base::log::Info(webLog) << "a held turn stopped: " << why;
    window_.post([this, alive = std::weak_ptr<const bool>(alive_)] {
        if (!alive.expired()) {
            commands_.stop();
        }
    });
}

void WebRemote::endSessions(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        letGo(id);
        sessions_.end(id);
        for (auto at = streams_.begin(); at != streams_.end();) {
            if (at->second.session == id && !settings_.viewers) {
                replies_.closeStream(at->first);
                at = streams_.erase(at);
            } else {
                if (at->second.session == id) {
                    at->second.session.clear();
                    at->second.key.clear();
                }
                ++at;
            }
        }
    }
    watchersChanged();
}

void WebRemote::tick() {
    const auto now = clock_();
    if (heldTurn_ && heldTurn_->until <= now) {
        stopHeldTurn("the page stopped confirming it");
    }
    if (const auto ended = sessions_.expire(now); !ended.empty()) {
        base::log::Info(webLog) << ended.size() << " session(s) ended idle";
        endSessions(ended);
    }
    sendStateIfDue();
}

void WebRemote::show(RemoteState state) {
    if (state == state_) {
        return;
    }
    state_ = std::move(state);
    changed();
}

std::string WebRemote::stateJson(const Stream& stream) const {
    Json presets = Json::array();
    for (const RemotePreset& preset : state_.presets) {
        presets.push_back({{"index", preset.index}, {"name", preset.name}});
    }
    const bool holding = holder_ && !stream.key.empty() && holder_->key == stream.key;
    return Json{{"bearing", Tenths(state_.bearing)},
                {"link", state_.link},
                {"title", state_.title},
                {"turning", state_.turning},
                {"target", state_.target ? Json(Tenths(*state_.target)) : Json(nullptr)},
                {"watchers", streams_.size()},
                {"secure", settings_.secure()},
                {"presets", std::move(presets)},
                {"park", state_.park},
                {"map", state_.map},
                {"holder", holder_ ? Json(holder_->label) : Json(nullptr)},
                {"signedIn", !stream.key.empty()},
                {"holding", holding},
                {"language", text::CodeOfLanguage(stream.language)}}
        .dump();
}

void WebRemote::changed() {
    statePending_ = true;
    sendStateIfDue();
}

void WebRemote::sendStateIfDue() {
    const auto now = clock_();
    if (!statePending_ || (stateSent_ && now < *stateSent_ + eventSpacing)) {
        return;
    }
    statePending_ = false;
    stateSent_ = now;
    bool lost = false;
    for (auto at = streams_.begin(); at != streams_.end();) {
        if (replies_.sendEvent(at->first,
                               "event: state\ndata: " + stateJson(at->second) + "\n\n")) {
            ++at;
        } else {
            at = streams_.erase(at);
            lost = true;
        }
    }
    if (lost) {
        watchersChanged();
    }
}

void WebRemote::watchersChanged() {
    if (watchersChangedListener_) {
        watchersChangedListener_(static_cast<int>(streams_.size()));
    }
    // Every page shows the number watching.
    changed();
}

} // namespace quelvo::web
