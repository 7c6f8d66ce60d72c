#pragma once
// The main window's presenter on fakes: a view of controls by id, a shell that records what
// it was asked and answers its dialogs as a test says, a queued hand-off to the window's
// thread run by hand, the fake clock, and a real profile in a temporary folder.

#include "presenter/main/MainWindowPresenter.h"
#include "profile/Profile.h"
#include "tests/support/FakeDialogView.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/TempFolder.h"
#include "text/CurrentLanguage.h"

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace quelvo::testing {

class FakeShell final : public presenter::MainWindowShell, public presenter::MainWindowDialogs {
public:
    std::string title;
    // The language of each showTexts().
    std::vector<text::Language> textsShown;
    std::optional<presenter::ScreenRect> placed;
    int shown = 0;
    int repaints = 0;
    // What restoredPlacement() answers: nothing while "minimised".
    std::optional<presenter::ScreenRect> restored;
    // "settings", "about", "plot", "language" (its windows made again), "file:<name>"
    std::vector<std::string> opened;
    // What the settings dialog was opened with, the last time.
    std::optional<presenter::SettingsWindowCalls> settingsCalls;
    bool viewerTakesFiles = true;
    std::vector<station::StationSettings> stations;
    bool hasStation = false;
    std::optional<net::NetworkSettings> networkAnswer;
    // What the web remote's dialog was shown, and what it answers.
    std::vector<web::WebSettings> webShown;
    std::optional<presenter::WebSettingsChoice> webAnswer;
    std::optional<bool> preciseAnswer;
    std::optional<station::StationSettings> stationAnswer;
    std::optional<double> bearingAnswer;
    // What the presets dialog was shown, and what it answers.
    std::vector<presenter::PresetsValues> presetsShown;
    std::optional<presenter::PresetsValues> presetsAnswer;
    // What the rotator dialog was shown, and what it answers.
    std::vector<rotator::RotatorSettings> rotatorShown;
    std::optional<rotator::RotatorSettings> rotatorAnswer;

    void setTitle(std::string_view text) override { title = std::string(text); }
    void showTexts() override { textsShown.push_back(text::CurrentLanguage()); }
    void place(const presenter::ScreenRect& outer) override { placed = outer; }
    void showWindow() override { ++shown; }
    std::optional<presenter::ScreenRect> restoredPlacement() const override { return restored; }
    void repaint() override { ++repaints; }
    void openSettings(const presenter::SettingsWindowCalls& calls) override {
        opened.emplace_back("settings");
        settingsCalls = calls;
    }
    void openAbout() override { opened.emplace_back("about"); }
    void showCalibrationPlot() override { opened.emplace_back("plot"); }
    void showLanguage() override { opened.emplace_back("language"); }
    bool openFile(const std::filesystem::path& file) override {
        opened.push_back("file:" + file.filename().string());
        return viewerTakesFiles;
    }
    void useStation(const station::StationSettings& station) override {
        stations.push_back(station);
    }
    bool stationKnown() const override { return hasStation; }
    std::optional<net::NetworkSettings>
    chooseNetworkSettings(const net::NetworkSettings&) override {
        opened.emplace_back("network");
        return networkAnswer;
    }
    std::optional<presenter::WebSettingsChoice>
    chooseWebSettings(const web::WebSettings& current) override {
        opened.emplace_back("web");
        webShown.push_back(current);
        return webAnswer;
    }
    std::optional<bool> choosePrecise(bool, const control::LearnedMotion&) override {
        opened.emplace_back("precise");
        return preciseAnswer;
    }
    std::optional<station::StationSettings> chooseStation() override {
        opened.emplace_back("station");
        return stationAnswer;
    }
    std::optional<double> chooseBearingToPlace() override {
        opened.emplace_back("place");
        return bearingAnswer;
    }
    std::optional<presenter::PresetsValues>
    choosePresets(const presenter::PresetsValues& current) override {
        opened.emplace_back("presets");
        presetsShown.push_back(current);
        return presetsAnswer;
    }
    std::optional<rotator::RotatorSettings>
    chooseRotatorSettings(const rotator::RotatorSettings& now) override {
        opened.emplace_back("rotator");
        rotatorShown.push_back(now);
        return rotatorAnswer;
    }
};

class FakeServer final : public presenter::NetworkServer {
public:
    std::vector<std::string> calls; // "close", "listen:<port>"
    bool refuses = false;
    void close() override { calls.emplace_back("close"); }
    bool listen(const net::NetworkSettings& settings) override {
        calls.push_back("listen:" + std::to_string(settings.port));
        return !refuses;
    }
    std::string errorText() const override { return "address in use"; }
};

class FakeWebServer final : public presenter::WebServer {
public:
    std::vector<std::string> calls; // "close", "listen:<port>"
    std::vector<web::RemoteState> shown;
    bool refuses = false;
    void close() override { calls.emplace_back("close"); }
    bool listen(const web::WebSettings& settings) override {
        calls.push_back("listen:" + std::to_string(settings.port));
        return !refuses;
    }
    std::string errorText() const override { return "port in use"; }
    void show(const web::RemoteState& state) override { shown.push_back(state); }
};

class FakeUdpListeners final : public presenter::UdpListeners {
public:
    std::vector<std::string> calls; // "close", "listen:<N1MM port>,<PST port>"
    bool refuses = false;
    presenter::UdpListening open;
    void close() override {
        calls.emplace_back("close");
        open = {};
    }
    bool listen(const net::NetworkSettings& settings) override {
        calls.push_back("listen:" + std::to_string(settings.n1mm.port) + "," +
                        std::to_string(settings.pstUdp.port));
        if (!refuses) {
            open = {settings.n1mm.enabled, settings.pstUdp.enabled};
        }
        return !refuses;
    }
    std::string errorText() const override { return "N1MM: address in use"; }
    presenter::UdpListening listening() const override { return open; }
};

// Tasks posted from any thread, run when the test says.
class QueuedDispatcher final : public base::Dispatcher {
public:
    void post(std::function<void()> task) override {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    void runAll() {
        for (;;) {
            std::function<void()> task;
            {
                const std::lock_guard lock(mutex_);
                if (tasks_.empty()) {
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

struct ToldWarning {
    std::string text;
    std::string detail;
    bool operator==(const ToldWarning&) const = default;
};

class DetailedMessages final : public control::MessageSink {
public:
    std::vector<ToldWarning> told;
    // Runs inside each warning, while the box would wait for the operator.
    std::function<void()> whileShown;
    void showWarning(std::string_view text) override { showWarningWithDetail(text, {}); }
    void showWarningWithDetail(std::string_view text, std::string_view detail) override {
        told.push_back({std::string(text), std::string(detail)});
        if (whileShown) {
            whileShown();
        }
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& warning : told) {
            result.push_back(warning.text);
        }
        return result;
    }
};

struct MainWindowRig {
    explicit MainWindowRig(const std::string& profileText) {
        std::ofstream(folder.path() / "quelvo.ini") << profileText;
        profile = std::make_unique<profile::Profile>(folder.path() / "quelvo.ini");
        presenter = std::make_unique<presenter::MainWindowPresenter>(
            presenter::MainWindowPresenter::Ports{*profile, view, shell, shell, messages, timers,
                                                  dispatcher, folder.path() / "bin" / "quelvo"});
        presenter->setNetworkServer(&server);
        presenter->setUdpListeners(&udp);
        presenter->setWebServer(&web);
        timers.onTick([this](control::TimerId id) { presenter->onTimer(id); });
    }

    test::TempFolder folder;
    std::unique_ptr<profile::Profile> profile;
    FakeDialogView view;
    FakeShell shell;
    FakeServer server;
    FakeUdpListeners udp;
    FakeWebServer web;
    DetailedMessages messages;
    FakeTimers timers;
    QueuedDispatcher dispatcher;
    std::unique_ptr<presenter::MainWindowPresenter> presenter;
};

} // namespace quelvo::testing
