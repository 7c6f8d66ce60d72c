// The logging programs' rotor datagrams, parsed on their own: the documented forms as they are
// sent, and a table of malformed ones that must never turn the rotator.

#include "net/udp/N1mmRotorMessage.h"
#include "net/udp/PstCommands.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo::net;

namespace {

const std::string n1mmTurn = "<N1MMRotor><rotor>NAME</rotor><goazi>55.0</goazi><offset>0.0</offset>"
                             "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>";
const std::string n1mmStop = "<N1MMRotor><stop><rotor>NAME</rotor></stop></N1MMRotor>";

std::string N1mm(const std::string& goazi, const std::string& offset) {
    return "<N1MMRotor><rotor>NAME</rotor><goazi>" + goazi + "</goazi><offset>" + offset +
           "</offset><bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>";
}

RotorCommand Turn(double bearing) {
    return {RotorVerb::turn, bearing};
}

const RotorCommand stop{RotorVerb::stop};
const RotorCommand park{RotorVerb::park};
const RotorCommand askAzimuth{RotorVerb::reportAzimuth};

struct GoodRow {
    const char* name;
    std::string datagram;
    const char* rotorSetting;
    std::vector<RotorCommand> commands;
};

class N1mmGood : public ::testing::TestWithParam<GoodRow> {};

TEST_P(N1mmGood, GivesItsCommand) {
    const ParsedDatagram parsed = ParseN1mmRotor(GetParam().datagram, GetParam().rotorSetting);
    EXPECT_EQ(parsed.refusal, "");
    EXPECT_EQ(parsed.commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, N1mmGood,
    ::testing::Values(GoodRow{"TurnAnyRotor", n1mmTurn, "", {Turn(55.0)}},
                      GoodRow{"TurnThisRotor", n1mmTurn, "NAME", {Turn(55.0)}},
                      GoodRow{"NameWithoutRegardToCase", n1mmTurn, "name", {Turn(55.0)}},
                      GoodRow{"OtherRotorIgnored", n1mmTurn, "Tower2", {}},
                      GoodRow{"Stop", n1mmStop, "", {stop}},
                      GoodRow{"StopOtherRotorIgnored", n1mmStop, "Tower2", {}},
                      GoodRow{"OffsetAdded", N1mm("55.5", "10"), "", {Turn(65.5)}},
                      GoodRow{"PastNorth", N1mm("350", "20"), "", {Turn(10.0)}},
                      GoodRow{"BelowNorth", N1mm("10", "-20"), "", {Turn(350.0)}},
                      GoodRow{"FullTurnIsNorth", N1mm("360", "0"), "", {Turn(0.0)}},
                      GoodRow{"NegativeZero", N1mm("0", "-0"), "", {Turn(0.0)}},
                      GoodRow{"WithoutOffset",
                              "<N1MMRotor><rotor>A</rotor><goazi>90</goazi></N1MMRotor>",
                              "",
                              {Turn(90.0)}},
                      GoodRow{"BlanksAndLineEnds",
                              " <N1MMRotor>\r\n <rotor> NAME </rotor>\r\n <goazi> 120 </goazi>\r\n"
                              "</N1MMRotor>\r\n",
                              "NAME",
                              {Turn(120.0)}}),
    [](const auto& info) { return std::string(info.param.name); });

class PstGood : public ::testing::TestWithParam<GoodRow> {};

TEST_P(PstGood, GivesItsCommandsInOrder) {
    const ParsedDatagram parsed = ParsePstCommands(GetParam().datagram);
    EXPECT_EQ(parsed.refusal, "");
    EXPECT_EQ(parsed.commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PstGood,
    ::testing::Values(
        GoodRow{"Azimuth", "<PST><AZIMUTH>85</AZIMUTH></PST>", "", {Turn(85.0)}},
        GoodRow{"Stop", "<PST><STOP>1</STOP></PST>", "", {stop}},
        GoodRow{"Park", "<PST><PARK>1</PARK></PST>", "", {park}},
        GoodRow{"AskAzimuth", "<PST>AZ?</PST>", "", {askAzimuth}},
        GoodRow{"DecimalAzimuth", "<PST><AZIMUTH>85.5</AZIMUTH></PST>", "", {Turn(85.5)}},
        GoodRow{"FullTurnIsNorth", "<PST><AZIMUTH>360</AZIMUTH></PST>", "", {Turn(0.0)}},
        GoodRow{"SeveralInOrder",
                "<PST><STOP>1</STOP><AZIMUTH>85</AZIMUTH><PARK>1</PARK></PST>",
                "",
                {stop, Turn(85.0), park}},
        GoodRow{"ElevationSkipped",
                "<PST><AZIMUTH>200</AZIMUTH><ELEVATION>10</ELEVATION></PST>",
                "",
                {Turn(200.0)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRow {
    const char* name;
    std::string datagram;
};

class N1mmBad : public ::testing::TestWithParam<BadRow> {};

TEST_P(N1mmBad, IsRefusedWithoutACommand) {
    const ParsedDatagram parsed = ParseN1mmRotor(GetParam().datagram, "");
    EXPECT_TRUE(parsed.refused());
    EXPECT_TRUE(parsed.commands.empty());
}

const std::string longest(maxDatagramBytes - n1mmTurn.size(), ' ');

INSTANTIATE_TEST_SUITE_P(
    Rows, N1mmBad,
    ::testing::Values(
        BadRow{"Empty", ""}, BadRow{"Text", "55"},
        BadRow{"Truncated", n1mmTurn.substr(0, n1mmTurn.size() - 5)},
        BadRow{"CutInAValue", n1mmTurn.substr(0, 45)}, BadRow{"OverLong", n1mmTurn + longest + " "},
        BadRow{"OtherRoot", "<Rotor><rotor>A</rotor><goazi>55</goazi></Rotor>"},
        BadRow{"NoRotor", "<N1MMRotor><goazi>55</goazi></N1MMRotor>"},
        BadRow{"NoGoazi", "<N1MMRotor><rotor>A</rotor></N1MMRotor>"},
        BadRow{"GoaziEmpty", N1mm("", "0")}, BadRow{"GoaziWord", N1mm("north", "0")},
        BadRow{"GoaziNan", N1mm("nan", "0")}, BadRow{"GoaziInf", N1mm("inf", "0")},
        BadRow{"GoaziExponent", N1mm("5e1", "0")}, BadRow{"GoaziHex", N1mm("0x37", "0")},
        BadRow{"GoaziComma", N1mm("55,0", "0")}, BadRow{"GoaziTrailingPoint", N1mm("55.", "0")},
        BadRow{"GoaziTwoNumbers", N1mm("55 60", "0")}, BadRow{"GoaziNegative", N1mm("-1", "0")},
        BadRow{"GoaziOver", N1mm("360.1", "0")},
        BadRow{"GoaziHuge", N1mm("99999999999999999", "0")},
        BadRow{"OffsetOver", N1mm("55", "361")}, BadRow{"OffsetWord", N1mm("55", "x")},
        BadRow{"GoaziTwice",
               "<N1MMRotor><rotor>A</rotor><goazi>55</goazi><goazi>90</goazi></N1MMRotor>"},
        BadRow{"GoaziNested", "<N1MMRotor><rotor>A</rotor><goazi><v>55</v></goazi></N1MMRotor>"},
        BadRow{"TooDeep", "<N1MMRotor><stop><rotor><x>A</x></rotor></stop></N1MMRotor>"},
        BadRow{"StopEmpty", "<N1MMRotor><stop></stop></N1MMRotor>"},
        BadRow{"StopWithoutRotor", "<N1MMRotor><stop><x>1</x></stop></N1MMRotor>"},
        BadRow{"WrongClose", "<N1MMRotor><rotor>A</rotr><goazi>55</goazi></N1MMRotor>"},
        BadRow{"Crossed", "<N1MMRotor><rotor>A<goazi></rotor>55</goazi></N1MMRotor>"},
        BadRow{"Attribute", "<N1MMRotor v=\"1\"><rotor>A</rotor><goazi>5</goazi></N1MMRotor>"},
        BadRow{"Declaration", "<?xml version=\"1.0\"?>" + n1mmTurn},
        BadRow{"Comment", "<N1MMRotor><!-- x --><rotor>A</rotor><goazi>5</goazi></N1MMRotor>"},
        BadRow{"TextBeside", "<N1MMRotor>x<rotor>A</rotor><goazi>5</goazi></N1MMRotor>"},
        BadRow{"TwoMessages", n1mmTurn + n1mmTurn},
        BadRow{"NulInside", N1mm(std::string("5\0"
                                             "5",
                                             3),
                                 "0")}),
    [](const auto& info) { return std::string(info.param.name); });

class PstBad : public ::testing::TestWithParam<BadRow> {};

TEST_P(PstBad, IsRefusedWithoutACommand) {
    const ParsedDatagram parsed = ParsePstCommands(GetParam().datagram);
    EXPECT_TRUE(parsed.refused());
    EXPECT_TRUE(parsed.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PstBad,
    ::testing::Values(BadRow{"Empty", ""}, BadRow{"Bare", "AZ?"},
                      BadRow{"Truncated", "<PST><AZIMUTH>85</AZIMUTH>"},
                      BadRow{"CutInAValue", "<PST><AZIMUTH>8"},
                      BadRow{"OverLong", "<PST><AZIMUTH>85</AZIMUTH>" +
                                             std::string(maxDatagramBytes, ' ') + "</PST>"},
                      BadRow{"OtherRoot", "<PSTX><AZIMUTH>85</AZIMUTH></PSTX>"},
                      BadRow{"UnknownText", "<PST>EL?</PST>"}, BadRow{"EmptyRoot", "<PST></PST>"},
                      BadRow{"AzimuthOver", "<PST><AZIMUTH>361</AZIMUTH></PST>"},
                      BadRow{"AzimuthNegative", "<PST><AZIMUTH>-5</AZIMUTH></PST>"},
                      BadRow{"AzimuthWord", "<PST><AZIMUTH>east</AZIMUTH></PST>"},
                      BadRow{"AzimuthEmpty", "<PST><AZIMUTH></AZIMUTH></PST>"},
                      BadRow{"AzimuthNan", "<PST><AZIMUTH>NaN</AZIMUTH></PST>"},
                      BadRow{"AzimuthInfinite", "<PST><AZIMUTH>infinity</AZIMUTH></PST>"},
                      BadRow{"StopZero", "<PST><STOP>0</STOP></PST>"},
                      BadRow{"ParkTwo", "<PST><PARK>2</PARK></PST>"},
                      BadRow{"Nested", "<PST><AZIMUTH><A>85</A></AZIMUTH></PST>"},
                      BadRow{"GoodThenBad", "<PST><AZIMUTH>85</AZIMUTH><STOP>x</STOP></PST>"},
                      BadRow{"GoodThenUnclosed", "<PST><STOP>1</STOP><AZIMUTH>85</PST>"},
                      BadRow{"QuestionBesideCommand", "<PST>AZ?<STOP>1</STOP></PST>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeadingRow {
    const char* name;
    double bearing;
    const char* heading;
    const char* azimuth;
};

class Answers : public ::testing::TestWithParam<HeadingRow> {};

TEST_P(Answers, InTenthsForTheLoggerAndWholeDegreesForPst) {
    EXPECT_EQ(N1mmHeadingText("Quelvo", GetParam().bearing), GetParam().heading);
    EXPECT_EQ(PstAzimuthReply(GetParam().bearing), GetParam().azimuth);
}

INSTANTIATE_TEST_SUITE_P(Rows, Answers,
                         ::testing::Values(HeadingRow{"Documented", 146.0, "Quelvo @ 1460",
                                                      "AZ:146"},
                                           HeadingRow{"North", 0.0, "Quelvo @ 0", "AZ:0"},
                                           HeadingRow{"Fraction", 85.44, "Quelvo @ 854", "AZ:85"},
                                           HeadingRow{"RoundsUp", 85.56, "Quelvo @ 856", "AZ:86"},
                                           HeadingRow{"AlmostNorth", 359.97, "Quelvo @ 0", "AZ:0"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
