#include "tests/support/GuiEnvironment.h"

#include <QFile>
#include <QImage>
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

TEST(ResourcesTest, HelpPageLiesBesideTheProgramInBothLanguages) {
    QFile page(QStringLiteral(QUELVO_HELP_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"ja\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"en\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("ΔL")));
}

} // namespace
