#pragma once
// What the settings tests share: a real profile in a temporary folder, recorded message
// boxes and access to the dialog's controls by their template ids.

#include "dialog/SettingsTemplate.h"
#include "profile/Profile.h"
#include "qt/settings/SettingsDialog.h"
#include "tests/core/presenter/RecordingSettingsMessages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quelvo::testing {

namespace settingsId = dialog::settingsId;
using presenter::SettingsValues;

// A profile file in a fresh temporary folder, optionally with a starting text.
class TempProfile {
public:
    explicit TempProfile(const std::string& contents = {}) : profile_(path()) {
        if (!contents.empty()) {
            std::ofstream(path(), std::ios::binary) << contents;
        }
    }
    profile::Profile& profile() { return profile_; }
    std::filesystem::path path() const {
        return std::filesystem::path(dir_.path().toStdString()) / "quelvo.ini";
    }
    // The file's bytes, empty when it does not exist.
    std::string bytes() const {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    QTemporaryDir dir_;
    profile::Profile profile_;
};

template <class Widget = QLineEdit> Widget* ControlOf(QWidget& dialog, int id) {
    auto* found = dialog.findChild<Widget*>(QString::number(id));
    if (!found) {
        qFatal("no control %d", id);
    }
    return found;
}

inline void TypeInto(QWidget& dialog, int id, const QString& text) {
    QLineEdit* edit = ControlOf(dialog, id);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QString TextOf(QWidget& dialog, int id) {
    return ControlOf(dialog, id)->text();
}

// For the pictures: the application's font from the installed Japanese fonts; false, said
// on stderr, when there is none.
inline bool UseJapaneseFont() {
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (japanese.isEmpty()) {
        std::fputs("no font with Japanese glyphs is installed\n", stderr);
        return false;
    }
    const QString preferred = QStringLiteral("Noto Sans CJK JP");
    QApplication::setFont(QFont(japanese.contains(preferred) ? preferred : japanese.front()));
    return true;
}

} // namespace quelvo::testing
