/*
 * Exercises Profile on real INI files: defaults, typed keys, encodings, size limits, failures and
 * damaged input. The first tests share the fixture's profile and its fresh folder, while the
 * parameterized ones at the end build a file from each table row. Results are checked from two
 * sides: values are read back through the profile, and the file's bytes are compared to catch a
 * write that disturbs other lines. Reads fall back to a default when a key can't be found or the
 * file can't be read; a refused write returns false and, for file errors, tells a listener the
 * reason.
 */
#include "profile/Profile.h"

#include "profile/ProfileKeys.h"
#include "tests/core/profile/ProfileTestSupport.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

namespace quelvo::profile {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::ProfileFileTest;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST_F(ProfileFileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(profile().GetProfileInt("Settings", "map", 7), 7);
    EXPECT_EQ(profile().GetProfileString("STR", "MAP1", "MAP1"), "MAP1");
    EXPECT_TRUE(profile().profileSection("Ports").empty());
    // Reading alone must not create the file.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(ProfileFileTest, KeyTableDefaultsAndRoundTrips) {
    // No two keys in these lists may name the same entry, since each gets a value of its own. That
    // is why pollPeriodWhenFilling is absent: it shares its entry with pollPeriod.
    std::vector<IntKey> ints{keys::mapIndex,      keys::comPort,     keys::mainLeft,
                             keys::mainTop,       keys::mainRight,   keys::mainBottom,
                             keys::pollPeriod,    keys::nudgeTime,   keys::targetThreshold,
                             keys::stallTimeout,  keys::needleWidth, keys::rotateSlant,
                             keys::degreeSelector};
    ints.insert(ints.end(), keys::needleColor.begin(), keys::needleColor.end());
    std::vector<TextKey> texts{keys::minAd, keys::maxAd, keys::equationA0, keys::equationA1};
    texts.insert(texts.end(), keys::mapCaption.begin(), keys::mapCaption.end());
    texts.insert(texts.end(), keys::calibrationAd.begin(), keys::calibrationAd.end());
    texts.insert(texts.end(), keys::calibrationBearing.begin(), keys::calibrationBearing.end());
    texts.insert(texts.end(), keys::equationXx2.begin(), keys::equationXx2.end());
    texts.insert(texts.end(), keys::equationXx3.begin(), keys::equationXx3.end());

    // Nothing has been written yet, so each key must answer with the default from its table entry.
    for (const IntKey& key : ints) {
        EXPECT_EQ(profile().readInt(key), key.defaultValue) << key.section << "/" << key.key;
    }
    for (const TextKey& key : texts) {
        EXPECT_EQ(profile().readText(key), key.defaultValue) << key.section << "/" << key.key;
    }
    // Values run -3, 997, 1997 and so on: each differs from the others, so two keys mixed up would
    // show.
    int value = -3;
    for (const IntKey& key : ints) {
        ASSERT_TRUE(profile().writeInt(key, value));
        value += 1000;
    }
    // Each text is the key's own address, such as STR/MAP1, which makes it unique and names the
    // culprit on a mismatch.
    for (const TextKey& key : texts) {
        ASSERT_TRUE(
            profile().writeText(key, std::string(key.section) + "/" + std::string(key.key)));
    }
    // Read back only after all writes, so that no write disturbed another key.
    value = -3;
    // Must go through the keys in the order of the writes, because the expected numbers are
    // counted up again.
    for (const IntKey& key : ints) {
        EXPECT_EQ(profile().readInt(key), value) << key.section << "/" << key.key;
        value += 1000;
    }
    for (const TextKey& key : texts) {
        EXPECT_EQ(profile().readText(key), std::string(key.section) + "/" + std::string(key.key));
    }
}

TEST_F(ProfileFileTest, PollPeriodHasTwoDefaults) {
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 5);
    EXPECT_EQ(profile().readInt(keys::pollPeriodWhenFilling), 2);
    // Stores 2 although that is this key's default. If the write were skipped as needless,
    // pollPeriod would still answer its own default, 5.
    ASSERT_TRUE(profile().writeInt(keys::pollPeriodWhenFilling, 2));
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 2);
}

TEST_F(ProfileFileTest, IntegersAreWrittenAsDecimalText) {
    ASSERT_TRUE(profile().WriteProfileInt("Settings", "mainleft", -20));
    ASSERT_TRUE(profile().WriteProfileInt("Color", "needle1", 15738920));
    ASSERT_TRUE(profile().WriteProfileInt("Color", "min", INT_MIN));
    // A new section goes to the end after a blank line, and its keys stand in the order they were
    // written.
    EXPECT_EQ(ReadFile(file()),
              "[Settings]\nmainleft=-20\n\n[Color]\nneedle1=15738920\nmin=-2147483648\n");
    // Section and key are matched without regard to case, while the file keeps the spelling of the
    // first write.
    EXPECT_EQ(profile().GetProfileInt("color", "MIN", 0), INT_MIN);
}

TEST_F(ProfileFileTest, AnEmptyTextIsNotAnAbsentOne) {
    ASSERT_TRUE(profile().WriteProfileString("STR", "MAP1", ""));
    // MAP1 is present with no text and reads as empty; MAP2 was never written and gives its
    // default.
    EXPECT_EQ(profile().readText(keys::mapCaption[0]), "");
    EXPECT_EQ(profile().readText(keys::mapCaption[1]), "MAP2");
}

TEST_F(ProfileFileTest, NothingIsCached) {
    WriteFile(file(), "[Read]\nperiod=4\n");
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 4);
    // Same length as the content before, so a cache that compared file sizes would miss the
    // change.
    WriteFile(file(), "[Read]\nperiod=9\n");
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 9);
    // A second object writes the same file, and the first has to see it at its next read.
    ASSERT_TRUE(Profile(file()).WriteProfileInt("Read", "period", 11));
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 11);
    fs::remove(file());
    EXPECT_EQ(profile().readInt(keys::pollPeriod), 5);
}

TEST_F(ProfileFileTest, WriteCreatesTheFolder) {
    // Two folder levels are missing here, and the write has to make both.
    Profile nested(file().parent_path() / "config" / "quelvo" / "quelvo.ini");
    ASSERT_TRUE(nested.WriteProfileInt("Settings", "map", 2));
    EXPECT_EQ(nested.GetProfileInt("Settings", "map", 0), 2);
}

TEST_F(ProfileFileTest, TextsAreCutAtACharacterBoundary) {
    // 5000 bytes exceed the limit, and the write still succeeds: the text is cut and not refused.
    ASSERT_TRUE(profile().WriteProfileString("S", "ascii", std::string(5000, 'a')));
    EXPECT_EQ(profile().GetProfileString("S", "ascii", ""),
              std::string(Profile::maxTextBytes, 'a'));

    // The single "a" shifts the three-byte characters that follow by one byte, 4201 bytes in all,
    // so that the cut is tested off a plain multiple of three.
    std::string kanji = "a";
    for (int i = 0; i < 1400; ++i) {
        kanji += "\xE6\x97\xA5";
    }
    ASSERT_TRUE(profile().WriteProfileString("S", "kanji", kanji));
    const std::string read = profile().GetProfileString("S", "kanji", "");
    // The part kept is the "a" and as many whole characters as fit. With a limit of 12 bytes, for
    // example, that would be 1 + 3 * (11 / 3) = 10 bytes, the last two left unused rather than
    // filled with part of a character.
    EXPECT_EQ(read, kanji.substr(0, 1 + 3 * ((Profile::maxTextBytes - 1) / 3)));
    EXPECT_EQ(profile().GetProfileString("S", "ascii", "").size(), Profile::maxTextBytes)
        << "the other key is untouched";
}

TEST_F(ProfileFileTest, ShiftJisTextsAreReadAsUtf8AndKeptOnWrite) {
    const std::string original = "[STR]\r\nMAP1=\x93\xFA\x96\x7B\r\nMAP2='\x8A\x43\x8A\x4F'\r\n"
                                 "; \x83\x52\x83\x81\x83\x93\x83\x67\r\n";
    WriteFile(file(), original);
    EXPECT_EQ(profile().readText(keys::mapCaption[0]), "\xE6\x97\xA5\xE6\x9C\xAC");
    // The quotes around the stored value are not part of the text.
    EXPECT_EQ(profile().readText(keys::mapCaption[1]), "\xE6\xB5\xB7\xE5\xA4\x96");

    ASSERT_TRUE(profile().writeText(keys::mapCaption[2], "\xE5\x9C\xB0\xE5\x9B\xB3"));
    // The new line is UTF-8 in a file whose other lines are not, and those keep their bytes. It
    // also takes over the file's CRLF line end.
    EXPECT_EQ(ReadFile(file()), original + "MAP3=\xE5\x9C\xB0\xE5\x9B\xB3\r\n");
    // With both encodings in one file, each value still has to read correctly by itself.
    EXPECT_EQ(profile().readText(keys::mapCaption[0]), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(profile().readText(keys::mapCaption[2]), "\xE5\x9C\xB0\xE5\x9B\xB3");
}

TEST_F(ProfileFileTest, SectionListsKeysInFileOrder) {
    WriteFile(file(), "[Ports]\nCOM3=/dev/ttyUSB0\nCOM1 = \"/dev/pts/7\"\ncom3=/dev/dup\n"
                      "COM5=\x93\xFA\n[Other]\nCOM2=/dev/no\n");
    using Entry = std::pair<std::string, std::string>;
    // COM3 keeps its first value, as the later com3 is the same key in another case. Blanks and
    // quotes around COM1's value are dropped, COM5 comes out as UTF-8, and COM2 belongs to another
    // section.
    EXPECT_EQ(profile().profileSection("ports"),
              (std::vector<Entry>{
                  {"COM3", "/dev/ttyUSB0"}, {"COM1", "/dev/pts/7"}, {"COM5", "\xE6\x97\xA5"}}));
}

// Of two sections of the same name only the first is read and written, as the platform's
// own profile functions do.
TEST_F(ProfileFileTest, OnlyTheFirstOfTwoSectionsOfOneNameCounts) {
    const std::string original = "[EQU]\na0=1.5\n\n[Read]\nperiod=3\n\n[equ]\na0=9\na1=2.5\n";
    WriteFile(file(), original);
    EXPECT_EQ(profile().GetProfileString("EQU", "a0", "0"), "1.5");
    // a1 stands only in the second section, so it counts as absent and the default is returned.
    EXPECT_EQ(profile().GetProfileString("EQU", "a1", "0"), "0");
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(profile().profileSection("EQU"), (std::vector<Entry>{{"a0", "1.5"}}));

    // a1 is added to the first section after its last key and ahead of the blank line, although
    // the second section already has an a1.
    ASSERT_TRUE(profile().WriteProfileString("EQU", "a1", "7"));
    ASSERT_TRUE(profile().WriteProfileString("EQU", "a0", "8"));
    EXPECT_EQ(ReadFile(file()), "[EQU]\na0=8\na1=7\n\n[Read]\nperiod=3\n\n[equ]\na0=9\na1=2.5\n");
    EXPECT_EQ(profile().GetProfileString("EQU", "a1", "0"), "7");
}

TEST_F(ProfileFileTest, FailedWritesAreToldWithTheirReason) {
    std::vector<std::pair<fs::path, std::error_code>> told;
    const auto listen = [&](Profile& profile) {
        profile.setWriteFailureListener(
            [&](const fs::path& path, std::error_code reason) { told.emplace_back(path, reason); });
    };
    // A folder that is a file refuses everyone, the superuser too.
    WriteFile(file(), "x");
    Profile blocked(file() / "quelvo.ini");
    listen(blocked);
    EXPECT_FALSE(blocked.WriteProfileInt("S", "k", 1));
    // Each failed write is told, even when it repeats the one before.
    EXPECT_FALSE(blocked.WriteProfileInt("S", "k", 2));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].first, file() / "quelvo.ini");
    EXPECT_EQ(told[0].second, std::errc::not_a_directory);

    // Names an INI line cannot hold are refused without a word; good writes are quiet.
    told.clear();
    listen(profile());
    fs::remove(file());
    // Written out, the line would be a=b=1 and read back as key "a" with the text "b=1". The false
    // return is the only sign the caller gets.
    EXPECT_FALSE(profile().WriteProfileString("S", "a=b", "1"));
    EXPECT_TRUE(profile().WriteProfileInt("S", "k", 1));
    EXPECT_TRUE(told.empty());
}

TEST_F(ProfileFileTest, NoTemporaryFilesRemain) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(profile().WriteProfileInt("S", "k", i));
    }
    // The profile itself is the one entry expected after five writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(ProfileFileTest, AFolderInPlaceOfTheFileGivesDefaultsAndRefusesWrites) {
    fs::create_directory(file());
    // What stands at the path can't be read as a file, so the default comes back and the folder
    // must survive the write attempt.
    EXPECT_EQ(profile().GetProfileInt("S", "k", 3), 3);
    EXPECT_FALSE(profile().WriteProfileInt("S", "k", 1));
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(ProfileFileTest, AnOversizedFileIsNeitherReadNorReplaced) {
    // The content starts with a valid k=1, so getting 5 shows that the size alone rules the file
    // out. A write is refused as well, since it could not keep content it has not read.
    std::string huge = "[S]\nk=1\n";
    huge.resize(17 * 1024 * 1024, 'x');
    WriteFile(file(), huge);
    EXPECT_EQ(profile().GetProfileInt("S", "k", 5), 5);
    EXPECT_FALSE(profile().WriteProfileInt("S", "k", 2));
    EXPECT_EQ(fs::file_size(file()), huge.size());
}

struct IntCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // GoogleTest finds this by argument lookup and prints the name instead of the struct's raw
    // bytes.
    friend void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }
    // Placed directly after "k=", with its blanks and quotes.
    std::string stored;
    int expected;
};

class GetProfileIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(GetProfileIntTest, ReadsALeadingDecimalInteger) {
    TempFolder folder;
    WriteFile(folder / "p.ini", "[S]\nk=" + GetParam().stored + "\n");
    // The default 77 is no case's stored number, so it tells an absent value from one that reads
    // as 0.
    EXPECT_EQ(Profile(folder / "p.ini").GetProfileInt("S", "k", 77), GetParam().expected);
}

// Reading stops at the first character that can't continue the number: 12abc gives 12, 0x10 gives
// 0. Text without a number is 0 and not the default; only an empty value falls back to 77. Numbers
// out of range stop at the nearest limit, so 2147483648 reads as INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetProfileIntTest,
    testing::Values(IntCase{"plain", "42", 42}, IntCase{"negative", "-7", -7},
                    IntCase{"plus_sign", "+5", 5}, IntCase{"blanks", " \t12 \t", 12},
                    IntCase{"quoted", "\"33\"", 33}, IntCase{"quoted_with_blank", "' 34'", 34},
                    IntCase{"trailing_text", "12abc", 12}, IntCase{"fraction", "1.9", 1},
                    IntCase{"no_number", "abc", 0}, IntCase{"sign_only", "-", 0},
                    IntCase{"blank_after_sign", "- 5", 0}, IntCase{"hex_is_not_read", "0x10", 0},
                    IntCase{"empty_is_absent", "", 77}, IntCase{"maximum", "2147483647", INT_MAX},
                    IntCase{"minimum", "-2147483648", INT_MIN},
                    IntCase{"overflow_clamps", "2147483648", INT_MAX},
                    IntCase{"underflow_clamps", "-2147483649", INT_MIN},
                    IntCase{"many_digits", std::string(5000, '9'), INT_MAX},
                    IntCase{"leading_zeros", "007", 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadInputCase {
    const char* name;
    friend void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }
    std::string file;
    std::string key; // in section S
    // What key reads as, both before and after the write; "absent" means it is not found.
    std::string text;
};

class BadInputTest : public testing::TestWithParam<BadInputCase> {};

// Reads never fail on a damaged file, and a write keeps every byte of it.
TEST_P(BadInputTest, IsReadAndKept) {
    TempFolder folder;
    const fs::path file = folder / "p.ini";
    WriteFile(file, GetParam().file);
    Profile profile(file);
    EXPECT_EQ(profile.GetProfileString("S", GetParam().key, "absent"), GetParam().text);
    // The write goes to a section that no case contains, so it has no reason to alter existing
    // lines.
    ASSERT_TRUE(profile.WriteProfileString("New", "k", "v"));
    const std::string after = ReadFile(file);
    // The old content must be an exact prefix of the new file. Anything needed to separate the new
    // section, such as ending an unfinished last line, may only come after it.
    EXPECT_TRUE(after.starts_with(GetParam().file));
    EXPECT_EQ(profile.GetProfileString("New", "k", ""), "v");
    EXPECT_EQ(profile.GetProfileString("S", GetParam().key, "absent"), GetParam().text);
}

std::string MegabyteLine() {
    return std::string(1 << 20, 'g');
}

// The s suffix keeps the NUL bytes, which would otherwise end the literal. A NUL ends a value, and
// a name containing one is not k. Only the CR directly before LF belongs to the line end, so the
// others stay in the text. The first equals sign separates key and value, which makes k== read as
// "=". An invalid byte reads as U+FFFD but remains as it is in the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    testing::Values(
        BadInputCase{"megabyte_garbage_line", MegabyteLine() + "\n[S]\nk=1\n", "k", "1"},
        BadInputCase{"megabyte_line_without_end", "[S]\nk=1\n" + MegabyteLine(), "k", "1"},
        BadInputCase{"megabyte_value", "[S]\nk=" + MegabyteLine() + "\n", "k",
                     std::string(Profile::maxTextBytes, 'g')},
        BadInputCase{"nul_ends_a_value", "[S]\nk=a\0b\n"s, "k", "a"},
        BadInputCase{"nul_in_a_name", "[S]\nk\0x=1\nk=2\n"s, "k", "2"},
        BadInputCase{"nul_only", "\0\0\0"s, "k", "absent"},
        BadInputCase{"invalid_utf8_everywhere", "\xFF\xFE\n[S\xC0]\n[S]\n\x80=\x81\nk=\xFF\n", "k",
                     "\xEF\xBF\xBD"},
        BadInputCase{"key_before_any_section", "k=0\n[S]\n", "k", "absent"},
        BadInputCase{"crlf_and_lone_cr", "[S]\r\nk=\rv\r\r\n", "k", "\rv\r"},
        BadInputCase{"brackets_only", "[\n]\n[]\n[S]\nk=1", "k", "1"},
        BadInputCase{"equals_only", "[S]\n=\n==\nk==\n", "k", "="}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::profile
