// The country file's decoder on the small hand-made file and on broken ones, the real file the
// build ships, a file renewed while the program runs, and which file the program reads.

#include "geo/CountryFile.h"

#include "tests/support/CountryFileBesideProfile.h"
#include "text/TextFormat.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace quelvo::geo {
namespace {

namespace fs = std::filesystem;

std::string TextOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const CountryEntity* EntityNamed(const CountryTable& table, std::string_view name) {
    for (const CountryEntity& entity : table.entities) {
        if (entity.name == name) {
            return &entity;
        }
    }
    return nullptr;
}

TEST(CountryFileTest, DecodesEntitiesAliasesAndOverrides) {
    const CountryFileLoad load = DecodeCountryFile(TextOf(test::smallCountryFile), "small");
    ASSERT_TRUE(load.table) << load.error;
    const CountryTable& table = *load.table;
    ASSERT_EQ(table.entities.size(), 16u);
    // The file's longitudes are west positive.
    const CountryEntity& canaries = table.entities[1];
    EXPECT_EQ(canaries.name, "Canary Islands");
    EXPECT_EQ(canaries.prefix, "EA8");
    EXPECT_EQ(canaries.place, (LatLon{28.30, -15.80}));
    EXPECT_EQ(table.entities[0].place, (LatLon{36.00, 138.00}));
    // The WAE mark is not in the prefix; a prefix with a letter for an island of a country is
    // kept in upper case.
    EXPECT_EQ(EntityNamed(table, "Sicily")->prefix, "IT9");
    EXPECT_EQ(EntityNamed(table, "Rotuma Island")->prefix, "3D2/R");
    EXPECT_EQ(&table.entities[table.primaryPrefixes.at("3D2/R")],
              EntityNamed(table, "Rotuma Island"));

    EXPECT_EQ(table.prefixes.at("JA1").place, table.entities[0].place);
    EXPECT_EQ(table.prefixes.at("JA8").place, (LatLon{43.00, 141.00}));
    EXPECT_EQ(table.callsigns.at("EA8/DL9XYZ").place, (LatLon{28.00, -16.50}));
    EXPECT_EQ(table.callsigns.at("JA1ZZZ").entity, 0u);
    EXPECT_EQ(table.prefixes.at("AX9").entity, table.prefixes.at("VK").entity);
    // A listed call is no prefix, and a prefix no listed call.
    EXPECT_FALSE(table.prefixes.contains("3D2RX"));
    EXPECT_FALSE(table.callsigns.contains("KG4"));
    // Listed under two entities, the first keeps it.
    EXPECT_EQ(table.entities[table.callsigns.at("W1XX/KG4DUP").entity].name, "United States");
    EXPECT_EQ(table.longestPrefix, 3u);
}

TEST(CountryFileTest, TakesWhatTheFormatAllows) {
    const struct {
        const char* what;
        const char* text;
        std::size_t aliases;
    } cases[] = {
        {"Windows line ends", "Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\r\n  OH0,OJ0;\r\n", 2},
        {"a comma before the end", "Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\n  OH0,\n;", 1},
        {"no alias", "Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:;", 0},
        {"signs and tabs", "Aland:\t15:\t18:\tEU:\t+60.1:\t-19.9:\t-2:\tOH0:\tOH0~+2.0~;", 1},
        {"a byte-order mark",
         "\xef\xbb\xbf"
         "Aland: 15: 18: EU: 60.1: -19.9: -2.0: OH0:\n OH0;",
         1},
        {"letters in either case", "Aland:  15: 18: EU: 60.1: -19.9: -2.0: oh0:\n  oh0,=oh0x;", 2},
    };
    for (const auto& c : cases) {
        const CountryFileLoad load = DecodeCountryFile(c.text, "t");
        ASSERT_TRUE(load.table) << c.what << ": " << load.error;
        EXPECT_EQ(load.table->entities.at(0).prefix, "OH0") << c.what;
        EXPECT_EQ(load.table->entities.at(0).place, (LatLon{60.1, 19.9})) << c.what;
        EXPECT_EQ(load.table->prefixes.size() + load.table->callsigns.size(), c.aliases) << c.what;
    }
}

TEST(CountryFileTest, RefusesAFileThatIsNotOneNamingTheLine) {
    const std::string good = "Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\n    OH0;\n";
    // A good record's header on line 3, its aliases on line 4.
    const std::string malta = good + "Malta: 15: 28: EU: 35.9: -14.4: -1.0: 9H:\n";
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* quoted;
    } cases[] = {
        {"empty", "", 1, ""},
        {"blanks only", "  \n\n", 1, ""},
        {"seven fields", "Aland:  15: 18: EU: 60.1: -19.9: -2.0;\n", 1,
         "Aland:  15: 18: EU: 60.1: -19.9: -2.0;"},
        {"no end", malta + "  9H\n", 3, "Malta: 15: 28: EU: 35.9: -14.4: -1.0: 9H:"},
        {"latitude off the Earth", good + "Malta: 15: 28: EU: 95.9: -14.4: -1.0: 9H:\n  9H;", 3,
         "Malta: 15: 28: EU: 95.9: -14.4: -1.0: 9H:"},
        {"longitude no number", good + "Malta: 15: 28: EU: 35.9: 14E: -1.0: 9H:\n  9H;", 3,
         "Malta: 15: 28: EU: 35.9: 14E: -1.0: 9H:"},
        {"zone no number", "Malta: XV: 28: EU: 35.9: -14.4: -1.0: 9H:\n  9H;", 1,
         "Malta: XV: 28: EU: 35.9: -14.4: -1.0: 9H:"},
        {"no primary prefix", "Malta: 15: 28: EU: 35.9: -14.4: -1.0: *:\n  9H;", 1,
         "Malta: 15: 28: EU: 35.9: -14.4: -1.0: *:"},
        {"override not closed", malta + "  9H<35/14;", 4, "9H<35/14;"},
        {"place override without its slash", malta + "  9H,9H1<35.9>;", 4, "9H,9H1<35.9>;"},
        {"an unknown mark", malta + "  9H%;", 4, "9H%;"},
        {"a blank inside an alias", malta + "  9H 1;", 4, "9H 1;"},
        {"an empty call", malta + "  9H,=(15);", 4, "9H,=(15);"},
        {"a web page", "<!DOCTYPE html>\n<html><head><title>Not Found</title></head></html>\n", 1,
         "<!DOCTYPE html>"},
        {"bytes", std::string("\x01\xff\xfe:\n", 5), 1, "???:"},
    };
    for (const auto& c : cases) {
        const CountryFileLoad load = DecodeCountryFile(c.text, "cty.dat");
        EXPECT_FALSE(load.table) << c.what;
        EXPECT_EQ(load.error,
                  text::FormatText(text::TextId::countryFileBroken, "cty.dat", c.line, c.quoted))
            << c.what;
    }
}

TEST(CountryFileTest, SaysWhyAFileCannotBeRead) {
    const test::TempFolder folder;
    const fs::path missing = folder / "cty.dat";
    EXPECT_EQ(LoadCountryFile(missing).error,
              text::FormatText(text::TextId::countryFileMissing, base::Utf8Path(missing)));
    // A folder where the file should be.
    fs::create_directory(missing);
    const CountryFileLoad folderLoad = LoadCountryFile(missing);
    EXPECT_FALSE(folderLoad.table);
    EXPECT_EQ(folderLoad.error,
              text::FormatText(text::TextId::countryFileUnreadable, base::Utf8Path(missing),
                               std::make_error_code(std::errc::is_a_directory).message()));
}

// The file Debian ships, which the build copies beside the program: whole, with the entities an
// operator looks for.
TEST(CountryFileTest, TheShippedFileIsReadWhole) {
    const CountryFileLoad load = LoadCountryFile(test::shippedCountryFile);
    ASSERT_TRUE(load.table) << load.error;
    EXPECT_GT(load.table->entities.size(), 300u);
    EXPECT_GT(load.table->callsigns.size(), 10000u);
    for (const char* name :
         {"Japan", "United States of America", "Canary Islands", "Sicily", "Rotuma Island",
          "Guantanamo Bay", "Asiatic Russia", "Antarctica", "Sov Mil Order of Malta"}) {
        EXPECT_NE(EntityNamed(*load.table, name), nullptr) << name;
    }
    for (const CountryEntity& entity : load.table->entities) {
        EXPECT_LE(std::abs(entity.place.lat), 90) << entity.name;
        EXPECT_LE(std::abs(entity.place.lon), 180) << entity.name;
    }
}

TEST(CountryFileTest, AFileRenewedWhileRunningIsReadAgain) {
    const test::CountryFileBesideProfile beside;
    const CountryFileLoad first = SharedCountryFile(beside.path());
    ASSERT_TRUE(first.table) << first.error;
    EXPECT_EQ(SharedCountryFile(beside.path()).table, first.table);

    beside.write("Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\n    OH0;\n");
    const CountryFileLoad renewed = SharedCountryFile(beside.path());
    ASSERT_TRUE(renewed.table) << renewed.error;
    EXPECT_EQ(renewed.table->entities.at(0).name, "Aland");

    // A broken file is said so, and read again once mended.
    beside.write("Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\n    OH0\n");
    EXPECT_FALSE(SharedCountryFile(beside.path()).table);
    beside.write("Aland:  15: 18: EU: 60.1: -19.9: -2.0: OH0:\n    OH0,OJ0;\n");
    const CountryFileLoad mended = SharedCountryFile(beside.path());
    ASSERT_TRUE(mended.table) << mended.error;
    EXPECT_TRUE(mended.table->prefixes.contains("OJ0"));
}

// The operator's file beside the profile, else the shipped one in the program's data, in each
// layout: the build tree, a Windows package, an installed program; the build tree's place when
// none holds it.
TEST(CountryFileTest, TheFileBesideTheProfileElseTheShippedOne) {
    const struct {
        const char* name;
        const char* program;
        std::vector<const char*> files;
        const char* expected;
    } layouts[] = {
        {"beside the profile",
         "build/app/quelvo",
         {"home/cty.dat", "build/data/country-files/cty.dat"},
         "home/cty.dat"},
        {"build tree",
         "build/app/quelvo",
         {"build/data/country-files/cty.dat"},
         "build/data/country-files/cty.dat"},
        {"package",
         "Quelvo/quelvo.exe",
         {"Quelvo/data/country-files/cty.dat"},
         "Quelvo/data/country-files/cty.dat"},
        {"installed",
         "usr/bin/quelvo",
         {"usr/share/quelvo/country-files/cty.dat"},
         "usr/share/quelvo/country-files/cty.dat"},
        {"nowhere", "loose/quelvo.exe", {}, "data/country-files/cty.dat"},
    };
    for (const auto& layout : layouts) {
        const test::TempFolder root;
        fs::create_directories(root / "home");
        fs::create_directories((root / layout.program).parent_path());
        for (const char* file : layout.files) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "";
        }
        EXPECT_EQ(CountryFilePath(root / layout.program, root / "home" / "quelvo.ini"),
                  root / layout.expected)
            << layout.name;
    }
}

} // namespace
} // namespace quelvo::geo
