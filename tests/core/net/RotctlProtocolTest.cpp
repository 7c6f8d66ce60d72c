// The rotctld line parser and reply forms; the expected replies are those Hamlib 4.5's
// rotctld gives for the same lines (its dummy rotator's numbers aside).

#include "net/rotctl/RotctlProtocol.h"

#include "net/rotctl/RotctlLineFramer.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace quelvo::net;

namespace {

struct ParseRow {
    std::string line;
    LineKind kind;
    Verb verb;
    bool extended;
    char separator;
};

class Parse : public ::testing::TestWithParam<ParseRow> {};

TEST_P(Parse, FindsTheCommandAndItsReplyForm) {
    const auto& row = GetParam();
    const ParsedLine parsed = ParseRotctlLine(row.line);
    EXPECT_EQ(parsed.kind, row.kind);
    if (row.kind == LineKind::command || row.kind == LineKind::badArgument) {
        EXPECT_EQ(parsed.verb, row.verb);
    }
    EXPECT_EQ(parsed.extended, row.extended);
    EXPECT_EQ(parsed.separator, row.separator);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Parse,
    ::testing::Values(
        ParseRow{"p", LineKind::command, Verb::getPos, false, '\n'},
        ParseRow{"\\get_pos", LineKind::command, Verb::getPos, false, '\n'},
        ParseRow{"  p", LineKind::command, Verb::getPos, false, '\n'},
        ParseRow{"+p", LineKind::command, Verb::getPos, true, '\n'},
        ParseRow{";p", LineKind::command, Verb::getPos, true, ';'},
        ParseRow{"|\\get_pos", LineKind::command, Verb::getPos, true, '|'},
        ParseRow{",p", LineKind::command, Verb::getPos, true, ','},
        ParseRow{"P 90 0", LineKind::command, Verb::setPos, false, '\n'},
        ParseRow{"\\set_pos\t90\t0", LineKind::command, Verb::setPos, false, '\n'},
        ParseRow{"P 90,5 0,0", LineKind::command, Verb::setPos, false, '\n'},
        ParseRow{"P 90.000000 0.000000", LineKind::command, Verb::setPos, false, '\n'},
        ParseRow{"P 1e2 0", LineKind::command, Verb::setPos, false, '\n'},
        ParseRow{"P 90", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"P", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"P abc 0", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"+P abc 0", LineKind::badArgument, Verb::setPos, true, '\n'},
        ParseRow{"P inf 0", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"P nan 0", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"P 0x10 0", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"P 90 0 5", LineKind::badArgument, Verb::setPos, false, '\n'},
        ParseRow{"S", LineKind::command, Verb::stop, false, '\n'},
        ParseRow{"\\stop", LineKind::command, Verb::stop, false, '\n'},
        ParseRow{"K", LineKind::command, Verb::park, false, '\n'},
        ParseRow{"\\park", LineKind::command, Verb::park, false, '\n'},
        ParseRow{"M 8 50", LineKind::command, Verb::move, false, '\n'},
        ParseRow{"\\move 16 -1", LineKind::command, Verb::move, false, '\n'},
        ParseRow{"M 8 x", LineKind::badArgument, Verb::move, false, '\n'},
        ParseRow{"M 8", LineKind::badArgument, Verb::move, false, '\n'},
        ParseRow{"_", LineKind::command, Verb::getInfo, false, '\n'},
        ParseRow{"+\\get_info", LineKind::command, Verb::getInfo, true, '\n'},
        ParseRow{"\\dump_state", LineKind::command, Verb::dumpState, false, '\n'},
        ParseRow{"1", LineKind::command, Verb::dumpCaps, false, '\n'},
        ParseRow{"+\\dump_caps", LineKind::command, Verb::dumpCaps, true, '\n'},
        ParseRow{"q", LineKind::command, Verb::quit, false, '\n'},
        ParseRow{"Q", LineKind::command, Verb::quit, false, '\n'},
        ParseRow{"p extra", LineKind::badArgument, Verb::getPos, false, '\n'},
        ParseRow{"", LineKind::empty, Verb::getPos, false, '\n'},
        ParseRow{"   ", LineKind::empty, Verb::getPos, false, '\n'},
        ParseRow{"# p", LineKind::empty, Verb::getPos, false, '\n'},
        ParseRow{"x", LineKind::unknown, Verb::getPos, false, '\n'},
        ParseRow{"pp", LineKind::unknown, Verb::getPos, false, '\n'},
        ParseRow{"\\foo", LineKind::unknown, Verb::getPos, false, '\n'},
        ParseRow{"\\", LineKind::unknown, Verb::getPos, false, '\n'},
        ParseRow{"+", LineKind::unknown, Verb::getPos, true, '\n'},
        ParseRow{"C", LineKind::unknown, Verb::getPos, false, '\n'},
        ParseRow{std::string("p\0", 2), LineKind::unknown, Verb::getPos, false, '\n'}));

TEST(Parse, TakesTheNumbersOfSetPosAndMove) {
    const ParsedLine set = ParseRotctlLine("P 90,5 -3.25");
    EXPECT_DOUBLE_EQ(set.azimuth, 90.5);
    EXPECT_DOUBLE_EQ(set.elevation, -3.25);
    EXPECT_EQ(set.arguments, "90,5 -3.25");
    const ParsedLine move = ParseRotctlLine("\\move  16   50");
    EXPECT_EQ(move.direction, quelvo::rotator::moveRight);
    EXPECT_EQ(move.speed, 50);
    EXPECT_EQ(move.arguments, "16 50");
}

struct ReplyRow {
    std::string name;
    std::string line;
    std::string reply;
};

std::string ReplyTo(const std::string& text) {
    const ParsedLine line = ParseRotctlLine(text);
    switch (line.kind) {
    case LineKind::unknown:
        return FormatResult(line, quelvo::rotator::rprtNotImplemented);
    case LineKind::badArgument:
        return FormatResult(line, quelvo::rotator::rprtInvalidArgument);
    default:
        break;
    }
    switch (line.verb) {
    case Verb::getPos:
        return FormatPosition(line, 90.0, 0.0);
    case Verb::getInfo:
        return FormatInfo(line, "Quelvo");
    case Verb::dumpState:
        return FormatDumpState(line, quelvo::rotator::RotatorLimits{});
    case Verb::dumpCaps:
        return FormatDumpCaps(line, quelvo::rotator::RotatorLimits{}, "Quelvo");
    default:
        return FormatResult(line, quelvo::rotator::rprtOk);
    }
}

// The capabilities of the server; the azimuth limits are those it serves.
constexpr std::string_view dumpCaps = "Caps dump for model:\t1\n"
                                      "Model name:\t\tQuelvo\n"
                                      "Rot type:\t\tAzimuth\n"
                                      "Port type:\t\tNetwork link\n"
                                      "Status flags: None\n"
                                      "\n"
                                      "Min Azimuth:\t\t-180.00\n"
                                      "Max Azimuth:\t\t540.00\n"
                                      "Min Elevation:\t\t0.00\n"
                                      "Max Elevation:\t\t90.00\n"
                                      "Can set Position:\tY\n"
                                      "Can get Position:\tY\n"
                                      "Can Stop:\t\tY\n"
                                      "Can Park:\t\tY\n"
                                      "Can Reset:\t\tN\n"
                                      "Can Move:\t\tY\n"
                                      "Can get Info:\t\tY\n"
                                      "Can get Status:\t\tN\n"
                                      "\n"
                                      "Overall backend warnings: 0\n";

class Replies : public ::testing::TestWithParam<ReplyRow> {};

TEST_P(Replies, HaveTheFormOfRotctld) {
    EXPECT_EQ(ReplyTo(GetParam().line), GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Replies,
    ::testing::Values(
        ReplyRow{"getPos", "p", "90.00\n0.00\n"},
        ReplyRow{"getPosExtended", "+p", "get_pos:\nAzimuth: 90.00\nElevation: 0.00\nRPRT 0\n"},
        ReplyRow{"getPosSemicolon", ";p", "get_pos:;Azimuth: 90.00;Elevation: 0.00;RPRT 0\n"},
        ReplyRow{"setPos", "P 90 0", "RPRT 0\n"},
        ReplyRow{"setPosExtended", "+P 10 0 ", "set_pos: 10 0\nRPRT 0\n"},
        ReplyRow{"setPosCommaEcho", "+P 90,5 0,0", "set_pos: 90,5 0,0\nRPRT 0\n"},
        ReplyRow{"setPosBad", "P abc 0", "RPRT -1\n"},
        ReplyRow{"setPosBadExtended", "+P abc 0", "set_pos: abc 0\nRPRT -1\n"},
        ReplyRow{"stopExtended", "+S", "stop:\nRPRT 0\n"},
        ReplyRow{"parkExtended", "+K", "park:\nRPRT 0\n"},
        ReplyRow{"moveExtended", "+M 8 5", "move: 8 5\nRPRT 0\n"},
        ReplyRow{"info", "_", "Quelvo\n"},
        ReplyRow{"infoExtended", "+_", "get_info:\nInfo: Quelvo\nRPRT 0\n"},
        ReplyRow{"dumpState", "\\dump_state",
                 "1\n1\nmin_az=-180.000000\nmax_az=540.000000\nmin_el=0.000000\nmax_el=90.000000\n"
                 "south_zero=0\nrot_type=Az\ndone\n"},
        ReplyRow{"dumpStateExtended", ";\\dump_state",
                 "dump_state:;rotctld Protocol Ver: 1;Rotor Model: 1;Minimum Azimuth: -180.000000;"
                 "Maximum Azimuth: 540.000000;Minimum Elevation: 0.000000;"
                 "Maximum Elevation: 90.000000;South Zero: 0;rot_type=Az;done;RPRT 0\n"},
        ReplyRow{"dumpCaps", "1", std::string(dumpCaps) + "RPRT 0\n"},
        ReplyRow{"dumpCapsExtended", "+\\dump_caps",
                 "dump_caps:\n" + std::string(dumpCaps) + "RPRT 0\n"},
        ReplyRow{"dumpCapsSemicolon", ";\\dump_caps",
                 "dump_caps:;" + std::string(dumpCaps) + "RPRT 0\n"},
        ReplyRow{"unknown", "x", "RPRT -4\n"}, ReplyRow{"unknownExtended", "+x", "RPRT -4\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Replies, PositionIsRoundedToTwoDecimals) {
    const ParsedLine line = ParseRotctlLine("p");
    EXPECT_EQ(FormatPosition(line, 359.999, 0.0), "360.00\n0.00\n");
    EXPECT_EQ(FormatPosition(line, 12.344, 0.0), "12.34\n0.00\n");
}

// The framer: lines out of any chunking, both line endings, over-long lines dropped.
struct Framed {
    std::vector<std::pair<std::string, bool>> lines;
};

Framed FeedInChunks(const std::string& bytes, std::size_t chunk) {
    RotctlLineFramer framer;
    Framed out;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        framer.feed(std::string_view(bytes).substr(at, chunk),
                    [&](std::string_view line, bool tooLong) {
                        out.lines.emplace_back(std::string(line), tooLong);
                    });
    }
    return out;
}

TEST(Framer, GivesTheSameLinesInAnyChunking) {
    const std::string bytes = "p\nP 90 0\r\n\rS\n" + std::string(300, 'x') + "\n_\n";
    const std::vector<std::pair<std::string, bool>> expected{
        {"p", false}, {"P 90 0", false}, {"", false}, {"", false},
        {"S", false}, {"", true},        {"_", false}};
    for (std::size_t chunk : {1U, 2U, 3U, 7U, 256U, 1000U}) {
        EXPECT_EQ(FeedInChunks(bytes, chunk).lines, expected) << "chunks of " << chunk;
    }
}

TEST(Framer, TakesALineOfExactlyTheLimitAndDropsOneByteMore) {
    const std::string longest(RotctlLineFramer::maxLineBytes, 'a');
    EXPECT_EQ(FeedInChunks(longest + "\n", 5).lines,
              (std::vector<std::pair<std::string, bool>>{{longest, false}}));
    EXPECT_EQ(FeedInChunks(longest + "a\np\n", 5).lines,
              (std::vector<std::pair<std::string, bool>>{{"", true}, {"p", false}}));
}

TEST(Framer, AnEndlessLineIsReportedOnceAndHoldsNoMemory) {
    RotctlLineFramer framer;
    int tooLong = 0;
    int lines = 0;
    const std::string block(4096, 'z');
    for (int i = 0; i < 1000; ++i) {
        framer.feed(block, [&](std::string_view, bool dropped) { dropped ? ++tooLong : ++lines; });
    }
    EXPECT_EQ(tooLong, 1);
    EXPECT_EQ(lines, 0);
}

} // namespace
