#pragma once
// The settings presenter against a fake window, a real profile in a temporary folder and
// recorded message boxes.

#include "control/MainState.h"
#include "dialog/SettingsTemplate.h"
#include "presenter/settings/SettingsPresenter.h"
#include "profile/Profile.h"
#include "tests/core/presenter/RecordingSettingsMessages.h"
#include "tests/support/FakeDialogView.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace quelvo::testing {

namespace id = dialog::settingsId;
using presenter::SettingsValues;

class SettingsFixture : public ::testing::Test {
protected:
    test::TempFolder folder;
    profile::Profile profile{folder / "quelvo.ini"};
    control::MainState state;
    RecordingSettingsMessages messages;
    FakeDialogView view;
    std::unique_ptr<presenter::SettingsPresenter> presenter;

    void writeProfile(const std::string& contents) {
        std::ofstream(folder / "quelvo.ini", std::ios::binary) << contents;
    }
    // The profile's bytes, empty when it does not exist.
    std::string bytes() const {
        std::ifstream in(folder / "quelvo.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A new window, filled.
    presenter::SettingsPresenter& open(const SettingsValues& values, bool liveAdTimer = true) {
        view = FakeDialogView();
        presenter =
            std::make_unique<presenter::SettingsPresenter>(view, values, profile, state, messages);
        presenter->OnInitDialog(liveAdTimer);
        return *presenter;
    }

    // Typed a character at a time into an emptied field, as the window reports each change.
    void type(int field, const std::string& text) {
        for (std::size_t length = 0; length <= text.size(); ++length) {
            view.setText(field, text.substr(0, length));
            presenter->onSpinChanged(field);
        }
    }
};

} // namespace quelvo::testing
