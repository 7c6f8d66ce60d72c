// quelvo --make-map run as the program itself: the pictures it writes and what it refuses.

#include "geo/StationMap.h"
#include "qt/map/QtSceneCanvas.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/TempFolder.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace quelvo::qt {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

struct Finished {
    int exitCode = -1;
    QString errors;
};

// The program itself, without a display and without a platform chosen for it.
Finished Quelvo(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUELVO_PROGRAM), arguments);
    constexpr int generousMs = 120000;
    EXPECT_TRUE(process.waitForFinished(generousMs));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// Near enough for a JPEG's losses.
bool Looks(const QColor& seen, const QColor& expected) {
    constexpr int jpegSlack = 8;
    return std::abs(seen.red() - expected.red()) <= jpegSlack &&
           std::abs(seen.green() - expected.green()) <= jpegSlack &&
           std::abs(seen.blue() - expected.blue()) <= jpegSlack;
}

QString Path(const test::TempFolder& folder, const char* name) {
    return QString::fromStdString((folder / name).string());
}

TEST(MakeMapCommandTest, WritesTheSquareMapAndExits) {
    const test::TempFolder folder;
    const struct {
        QStringList arguments;
        const char* file;
        int side;
    } cases[] = {
        {{"--locator", "PM95vq", "--radius", "20000", "--size", "300"}, "map1.png", 300},
        {{"--lat", "-33.87", "--lon", "151.21", "--radius", "500", "--size", "257", "--name",
          "VK2 Sydney"},
         "map2.jpg",
         257},
        {{"--lat", "40.4168", "--lon", "-3.7038"}, "map3.png", 1000}, // the defaults
    };
    for (const auto& c : cases) {
        const QString file = Path(folder, c.file);
        const Finished run =
            Quelvo(QStringList{"--make-map"} << c.arguments << QStringList{"-o", file});
        EXPECT_EQ(run.exitCode, 0) << c.file << ": " << run.errors.toStdString();
        const QImage written(file);
        ASSERT_FALSE(written.isNull()) << c.file;
        EXPECT_EQ(written.size(), QSize(c.side, c.side)) << c.file;
        // The corners lie beyond the radius; the disc is drawn.
        EXPECT_TRUE(Looks(written.pixelColor(c.side - 2, 1), ToQColor(geo::MapPalette().outside)))
            << c.file;
        EXPECT_FALSE(Looks(written.pixelColor(c.side / 2 + 3, c.side / 4),
                           ToQColor(geo::MapPalette().outside)))
            << c.file;
    }
}

TEST(MakeMapCommandTest, BadArgumentsPrintUsageAndFail) {
    const test::TempFolder folder;
    const QString out = Path(folder, "map.png");
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--locator", "PM95"}, "-o"},
        {{"--radius", "1000", "-o", out}, "--locator"},
        {{"--locator", "SA00", "-o", out}, "ロケーター"},
        {{"--lat", "91", "--lon", "0", "-o", out}, "緯度"},
        {{"--lat", "35"}, "-o"},
        {{"--lat", "35", "-o", out}, "経度"},
        {{"--locator", "PM95", "--lat", "35", "--lon", "139", "-o", out}, "either"},
        {{"--locator", "PM95", "--radius", "50", "-o", out}, "--radius"},
        {{"--locator", "PM95", "--radius", "far", "-o", out}, "--radius"},
        {{"--locator", "PM95", "--radius", "nan", "-o", out}, "--radius"},
        {{"--locator", "PM95", "--size", "12.5", "-o", out}, "--size"},
        {{"--locator", "PM95", "--size", "1e12", "-o", out}, "--size"},
        {{"--locator", "PM95", "--size", "inf", "-o", out}, "--size"},
        {{"--locator", "PM95", "--colour", "red", "-o", out}, "colour"},
        {{"--locator", "PM95", "-o", out, "extra"}, "extra"},
    };
    for (const auto& c : cases) {
        const Finished run = Quelvo(QStringList{"--make-map"} << c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_NE(run.exitCode, 0) << shown;
        EXPECT_TRUE(run.errors.contains(QStringLiteral("usage:"))) << shown;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.says)))
            << shown << ": " << run.errors.toStdString();
    }
    EXPECT_TRUE(QImage(out).isNull()); // nothing written on a refusal
}

TEST(MakeMapCommandTest, AFileThatCannotBeWrittenFailsWithoutUsage) {
    const Finished run = Quelvo(
        {"--make-map", "--locator", "PM95", "--size", "100", "-o", "/nonexistent/folder/map.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("/nonexistent/folder/map.png")));
    EXPECT_FALSE(run.errors.contains(QStringLiteral("usage:")));
}

} // namespace
} // namespace quelvo::qt
