#include "web/WebSettings.h"

#include "net/socket/Ipv4Address.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "text/Texts.h"

namespace quelvo::web {

namespace {

constexpr int maxPort = 65535;
constexpr int maxIdleSeconds = 24 * 60 * 60;

} // namespace

WebSettings ReadWebSettings(const profile::SettingsReader& settings) {
    namespace keys = profile::keys;
    WebSettings values;
    values.enabled = settings.readInt(keys::webEnabled) != 0;
    values.address = settings.readText(keys::webAddress);
    values.port = profile::ReadIntInRange(settings, keys::webPort, 1, maxPort);
    values.passwordHash = settings.readText(keys::webPassword);
    values.apiKeyHash = settings.readText(keys::webApiKey);
    values.viewers = settings.readInt(keys::webViewers) != 0;
    values.certificate = settings.readText(keys::webCertificate);
    values.key = settings.readText(keys::webKey);
    values.plainHttp = settings.readInt(keys::webPlainHttp) != 0;
    values.browserLanguage = settings.readInt(keys::webBrowserLanguage) != 0;
    values.idleTimeoutSeconds =
        profile::ReadIntInRange(settings, keys::webIdleTimeout, 1, maxIdleSeconds);
    return values;
}

bool WriteWebSettings(profile::SettingsWriter& settings, const WebSettings& values) {
    namespace keys = profile::keys;
    bool written = settings.writeInt(keys::webEnabled, values.enabled ? 1 : 0);
    written = settings.writeText(keys::webAddress, values.address) && written;
    written = settings.writeInt(keys::webPort, values.port) && written;
    written = settings.writeText(keys::webPassword, values.passwordHash) && written;
    written = settings.writeText(keys::webApiKey, values.apiKeyHash) && written;
    written = settings.writeInt(keys::webViewers, values.viewers ? 1 : 0) && written;
    written = settings.writeText(keys::webCertificate, values.certificate) && written;
    written = settings.writeText(keys::webKey, values.key) && written;
    written = settings.writeInt(keys::webPlainHttp, values.plainHttp ? 1 : 0) && written;
    written =
        settings.writeInt(keys::webBrowserLanguage, values.browserLanguage ? 1 : 0) && written;
    written = settings.writeInt(keys::webIdleTimeout, values.idleTimeoutSeconds) && written;
    return written;
}

std::string WebSettingsProblem(const WebSettings& values) {
    const auto address = net::ParseIpv4(values.address);
    if (!address) {
        return std::string(text::Text(text::TextId::webBadAddress));
    }
    if (values.certificate.empty() != values.key.empty()) {
        return std::string(text::Text(text::TextId::webCertificateWithoutKey));
    }
    if (!values.secure() && !values.plainHttp && !net::IsLoopback(*address)) {
        return std::string(text::Text(text::TextId::webPlainBeyondLoopback));
    }
    return {};
}

} // namespace quelvo::web
