#include "sim/UnitProtocol.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quelvo::sim {
namespace {

struct FramingCase {
    std::string name;
    std::string bytes;
    std::string commands;
};

class Framing : public testing::TestWithParam<FramingCase> {};

TEST_P(Framing, FindsLetterAndLineFeed) {
    CommandFramer framer;
    std::string found;
    for (const char byte : GetParam().bytes) {
        if (const auto letter = framer.push(byte)) {
            found += *letter;
        }
    }
    EXPECT_EQ(found, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(Table, Framing,
                         testing::Values(FramingCase{"Poll", "C\n", "C"},
                                         FramingCase{"Several", "R\nC\nA\n", "RCA"},
                                         FramingCase{"LowerCaseIgnored", "c\nr\n", ""},
                                         FramingCase{"CarriageReturnBreaksIt", "C\r\n", ""},
                                         FramingCase{"LoneLineFeeds", "\n\n\n", ""},
                                         FramingCase{"NoiseBeforeACommand", "\x01\xff#C\n", "C"},
                                         FramingCase{"LastLetterCounts", "XV\n", "V"},
                                         FramingCase{"LetterWithoutLineFeed", "CCC", ""},
                                         FramingCase{"NulBetween", std::string("C\0\n", 3), ""},
                                         FramingCase{"UnknownLetterStillACommand", "Q\n", "Q"}),
                         [](const testing::TestParamInfo<FramingCase>& info) {
                             return info.param.name;
                         });

TEST(UnitProtocol, PollAnswersWithTheReading) {
    MotorModel motor;
    EXPECT_EQ(Answer('C', motor), "AD=" + std::to_string(motor.adAt(180.0)) + "\n");
}

TEST(UnitProtocol, VersionAndStatusLines) {
    MotorModel motor;
    const std::string version = Answer('V', motor);
    EXPECT_EQ(version.front(), 'V');
    EXPECT_EQ(version.back(), '\n');

    const std::vector<std::pair<char, std::string>> drives{
        {'A', "R stop\n"}, {'R', "R right\n"}, {'L', "R left\n"}, {'A', "R stop\n"}};
    for (const auto& [letter, status] : drives) {
        EXPECT_EQ(Answer(letter, motor), "") << letter;
        EXPECT_EQ(Answer('I', motor), status) << letter;
    }
}

TEST(UnitProtocol, UnknownLettersGetNoReplyAndChangeNothing) {
    MotorModel motor;
    motor.command('R');
    EXPECT_EQ(Answer('X', motor), "");
    EXPECT_EQ(motor.drive(), Drive::right);
}

TEST(UnitProtocol, GarbageIsOneLineNoReaderTakesForAReply) {
    std::mt19937 random(7);
    for (int sample = 0; sample < 2000; ++sample) {
        const std::string line = GarbageLine(random);
        ASSERT_GE(line.size(), 2u);
        ASSERT_EQ(line.find('\n'), line.size() - 1);
        ASSERT_NE(line.front(), 'A');
        ASSERT_NE(line.front(), 'V');
        ASSERT_NE(line.front(), 'R');
    }
}

TEST(UnitProtocol, OverlongLineOverflowsTheReaderBuffer) {
    constexpr std::size_t readerBuffer = 512;
    const std::string line = OverlongLine();
    EXPECT_GT(line.size() - 1, readerBuffer);
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(line.rfind("AD=", 0), 0u);
}

} // namespace
} // namespace quelvo::sim
