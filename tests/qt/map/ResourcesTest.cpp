#include "presenter/main/HelpFile.h"
#include "tests/support/GuiEnvironment.h"
#include "text/CurrentLanguage.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new quelvo::test::GuiEnvironment);

TEST(ResourcesTest, IconIsLinkedIn) {
    const QImage icon(QStringLiteral(":/icons/quelvo.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

// Each language's manual lies beside the program under the name the HELP button looks for, says
// its language, and links to the other languages' manuals and to the stylesheet beside it.
TEST(ResourcesTest, EachLanguagesManualLiesBesideTheProgram) {
    const std::filesystem::path folder = QUELVO_PROGRAM_FOLDER;
    EXPECT_TRUE(std::filesystem::exists(folder / "quelvo-help.css"));
    for (const quelvo::text::Language language : quelvo::text::languages) {
        const auto name = std::string(quelvo::presenter::HelpFileNamesOf(language).html);
        SCOPED_TRACE(name);
        QFile page(QString::fromStdString((folder / name).string()));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        const auto code = QString::fromUtf8(quelvo::text::CodeOfLanguage(language));
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
        EXPECT_TRUE(text.contains(QStringLiteral("href=\"quelvo-help.css\"")));
        EXPECT_TRUE(text.contains(QStringLiteral("ΔL")));
        for (const quelvo::text::Language other : quelvo::text::languages) {
            if (other != language) {
                const auto link = QString::fromUtf8(quelvo::presenter::HelpFileNamesOf(other).html);
                EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"%1\"").arg(link)));
            }
        }
    }
}

} // namespace
