#pragma once
// Where a main-window test runs: a temporary folder that is the working directory, as the
// program finds its map pictures there, holding the profile that QUELVO_PROFILE names and the
// link to a simulated unit on a pseudo-terminal. All returns as it was when it goes.

#include "sim/SimulatedUnit.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <string_view>

namespace quelvo::test {

class WindowFolder {
public:
    WindowFolder() {
        if (dir_.isValid() && QDir::setCurrent(dir_.path())) {
            entered_ = true;
            qputenv("QUELVO_PROFILE", profileName().toUtf8());
        }
    }
    ~WindowFolder() {
        qunsetenv("QUELVO_PROFILE");
        QDir::setCurrent(previous_);
    }
    WindowFolder(const WindowFolder&) = delete;
    WindowFolder& operator=(const WindowFolder&) = delete;

    bool isValid() const { return entered_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    std::filesystem::path profilePath() const { return profileName().toStdString(); }

    // Replaces the profile file with this text.
    bool writeProfile(std::string_view text) const {
        QFile file(profileName());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
    }

    // A square map picture of one colour, under the name the program looks for.
    bool writeMap(const QString& name, QColor color) const {
        QImage map(400, 400, QImage::Format_RGB32);
        map.fill(color);
        return map.save(filePath(name), "JPG");
    }

    // A unit whose AD rises in a straight line with the bearing, reached through a link here.
    sim::UnitConfig linearUnit(double degreesPerSecond) const {
        sim::UnitConfig config;
        config.motor.curve = sim::AdCurve::linear;
        config.motor.speedDegreesPerSecond = degreesPerSecond;
        config.link = filePath(QStringLiteral("unit")).toStdString();
        return config;
    }

private:
    QString profileName() const { return filePath(QStringLiteral("quelvo.ini")); }

    const QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
    bool entered_ = false;
};

} // namespace quelvo::test
