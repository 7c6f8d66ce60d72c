#include "presenter/settings/WebSettingsPresenter.h"

#include "base/Trim.h"
#include "dialog/WebSettingsTemplate.h"
#include "text/Texts.h"
#include "web/PasswordHash.h"
#include "web/PasswordRule.h"

#include <charconv>

namespace quelvo::presenter {

namespace id = dialog::webId;

namespace {

constexpr int firstPort = 1;
constexpr int lastPort = 65535;
constexpr int secondsPerMinute = 60;
constexpr int longestIdleMinutes = 24 * 60;
// Bytes of randomness in an API key: 256 bits, 43 characters of base64url.
constexpr int apiKeyBytes = 32;

// A whole number typed with nothing else but blanks around it.
std::optional<int> WholeNumber(std::string_view typed) {
    const std::string_view text = base::Trim(typed, base::typedBlanks);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> NumberIn(const dialog::DialogView& view, int control, int low, int high) {
    const auto value = WholeNumber(view.text(control));
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

std::string Typed(const dialog::DialogView& view, int control) {
    return std::string(base::Trim(view.text(control), base::typedBlanks));
}

} // namespace

WebSettingsPresenter::WebSettingsPresenter(dialog::DialogView& view, const web::WebSettings& values,
                                           ChooseFile chooseFile)
    : view_(view), values_(values), chooseFile_(std::move(chooseFile)),
      shownMinutes_((values.idleTimeoutSeconds + secondsPerMinute - 1) / secondsPerMinute) {
    view_.setChecked(id::enabled, values.enabled);
    view_.setText(id::address, values.address);
    view_.setRange(id::port, firstPort, lastPort, 1);
    view_.setText(id::port, std::to_string(values.port));
    view_.setChecked(id::viewers, values.viewers);
    view_.setChecked(id::browserLanguage, values.browserLanguage);
    view_.setText(id::certificate, values.certificate);
    view_.setText(id::key, values.key);
    view_.setChecked(id::plainHttp, values.plainHttp);
    view_.setRange(id::idleMinutes, 1, longestIdleMinutes, 1);
    view_.setText(id::idleMinutes, std::to_string(shownMinutes_));
    showProblem();
}

void WebSettingsPresenter::changed(int control) {
    if (control != id::apiKey && control != id::problem) {
        showProblem();
    }
}

void WebSettingsPresenter::clicked(int control) {
    if (control == id::browseCertificate) {
        browse(id::certificate, text::TextId::webCertificateTitle);
    } else if (control == id::browseKey) {
        browse(id::key, text::TextId::webKeyTitle);
    } else if (control == id::makeApiKey) {
        // Pressed again, the newer key replaces the one shown: only the last is stored.
        apiKey_ = web::RandomSecret(apiKeyBytes);
        view_.setText(id::apiKey, apiKey_);
        view_.focus(id::apiKey);
    }
}

void WebSettingsPresenter::browse(int edit, text::TextId title) {
    if (const auto chosen = chooseFile_(title, Typed(view_, edit))) {
        view_.setText(edit, *chosen);
        showProblem();
    }
}

void WebSettingsPresenter::showProblem() {
    const std::string why = problem();
    view_.setText(id::problem, why);
    view_.enable(dialog::okId, why.empty());
}

std::string WebSettingsPresenter::problem() const {
    if (!NumberIn(view_, id::port, firstPort, lastPort)) {
        return std::string(text::Text(text::TextId::webBadPort));
    }
    if (!NumberIn(view_, id::idleMinutes, 1, longestIdleMinutes)) {
        return std::string(text::Text(text::TextId::webBadIdleTimeout));
    }
    const std::string password = view_.text(id::password);
    if (password != view_.text(id::repeat)) {
        return std::string(text::Text(text::TextId::webPasswordsDiffer));
    }
    if (!password.empty() && !web::IsLongEnoughPassword(password)) {
        return std::string(text::Text(text::TextId::webPasswordTooShort));
    }
    // Off, the server starts on none of them; they are checked again when it is switched on.
    const WebSettingsChoice chosen = settings();
    return chosen.values.enabled ? web::WebSettingsProblem(chosen.values) : std::string();
}

WebSettingsChoice WebSettingsPresenter::settings() const {
    WebSettingsChoice chosen{values_, view_.text(id::password), apiKey_};
    web::WebSettings& values = chosen.values;
    values.enabled = view_.checked(id::enabled);
    values.address = Typed(view_, id::address);
    values.port = NumberIn(view_, id::port, firstPort, lastPort).value_or(values_.port);
    values.viewers = view_.checked(id::viewers);
    values.browserLanguage = view_.checked(id::browserLanguage);
    values.certificate = Typed(view_, id::certificate);
    values.key = Typed(view_, id::key);
    values.plainHttp = view_.checked(id::plainHttp);
    const int minutes =
        NumberIn(view_, id::idleMinutes, 1, longestIdleMinutes).value_or(shownMinutes_);
    if (minutes != shownMinutes_) {
        values.idleTimeoutSeconds = minutes * secondsPerMinute;
    }
    return chosen;
}

} // namespace quelvo::presenter
