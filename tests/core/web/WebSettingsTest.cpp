// The [Web] settings through the key table, and the settings the server refuses.

#include "web/WebSettings.h"

#include "tests/support/FakeSettings.h"
#include "text/Texts.h"

#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::web;
using quelvo::testing::FakeSettings;

namespace {

TEST(WebSettings, AbsentSettingsAreOffOnLoopbackWithNobodySignedIn) {
    const WebSettings values = ReadWebSettings(FakeSettings{});
    EXPECT_FALSE(values.enabled);
    EXPECT_EQ(values.address, "127.0.0.1");
    EXPECT_EQ(values.port, 8073);
    EXPECT_TRUE(values.passwordHash.empty());
    EXPECT_FALSE(values.viewers);
    EXPECT_FALSE(values.secure());
    EXPECT_EQ(values.idleTimeoutSeconds, 1800);
    EXPECT_EQ(WebSettingsProblem(values), "");
}

TEST(WebSettings, WhatIsWrittenIsReadBackAndOutOfRangeReadsAsDefault) {
    FakeSettings settings;
    WebSettings values{true,    "192.168.1.5", 8443, "$scrypt$x", "$scrypt$y", true,
                       "c.pem", "k.pem",       true, true,        60};
    ASSERT_TRUE(WriteWebSettings(settings, values));
    EXPECT_EQ(ReadWebSettings(settings), values);

    settings.set("Web", "port", "70000");
    settings.set("Web", "idle_timeout", "0");
    EXPECT_EQ(ReadWebSettings(settings).port, 8073);
    EXPECT_EQ(ReadWebSettings(settings).idleTimeoutSeconds, 1800);
}

TEST(WebSettings, RefusedSettingsSayWhy) {
    using text::TextId;
    struct Case {
        const char* address;
        const char* certificate;
        const char* key;
        bool plainHttp;
        TextId problem;
    };
    for (const Case& c : {
             Case{"127.0.0.1", "", "", false, TextId::none},
             Case{"192.168.1.5", "", "", false, TextId::webPlainBeyondLoopback},
             Case{"192.168.1.5", "", "", true, TextId::none},
             Case{"0.0.0.0", "c.pem", "k.pem", false, TextId::none},
             Case{"0.0.0.0", "c.pem", "", false, TextId::webCertificateWithoutKey},
             Case{"127.0.0.1", "", "k.pem", true, TextId::webCertificateWithoutKey},
             Case{"station.local", "", "", true, TextId::webBadAddress},
         }) {
        WebSettings values = ReadWebSettings(FakeSettings{});
        values.address = c.address;
        values.certificate = c.certificate;
        values.key = c.key;
        values.plainHttp = c.plainHttp;
        const std::string expected =
            c.problem == TextId::none ? "" : std::string(text::Text(c.problem));
        EXPECT_EQ(WebSettingsProblem(values), expected) << c.address << " " << c.certificate;
    }
}

} // namespace
