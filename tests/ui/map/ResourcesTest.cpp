#include "tests/support/GuiEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new quelvo::test::GuiEnvironment);

TEST(ResourcesTest, IconIsLinkedIn) {
    const QImage icon(QStringLiteral(":/icons/quelvo.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

struct SampleMap {
    const char* name;
    QSize size;
};

class SampleMapTest : public ::testing::TestWithParam<SampleMap> {};

// The three sample maps are real JPEG pictures of different shapes.
TEST_P(SampleMapTest, IsAJpegOfItsSize) {
    QImageReader reader(QDir(QStringLiteral(QUELVO_MAPS_DIR)).filePath(GetParam().name));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(picture.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Files, SampleMapTest,
                         ::testing::Values(SampleMap{"map1.jpg", {800, 800}},
                                           SampleMap{"map2.jpg", {1024, 768}},
                                           SampleMap{"map3.jpg", {600, 900}}),
                         [](const auto& info) {
                             return std::string("map") + std::to_string(info.index + 1);
                         });

TEST(ResourcesTest, HelpPageLiesBesideTheProgramInBothLanguages) {
    QFile page(QStringLiteral(QUELVO_HELP_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"ja\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"en\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("ΔL")));
}

} // namespace
