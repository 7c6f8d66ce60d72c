/*
 * Feeds byte streams to a LineAssembler in pieces of several sizes and checks that the same whole
 * lines come out wherever the cuts fall. A table pairs each stream with the lines it must yield,
 * and the suite crosses that table with the chunk sizes. A separate test drives the assembler one
 * byte at a time through push and looks at the line it hands back.
 */
#include "link/LineAssembler.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace quelvo::link {
namespace {

using namespace std::string_literals;

struct FramingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

std::string Repeated(std::size_t count, char byte) {
    return std::string(count, byte);
}

// The limit counts the line feed: 510 bytes plus the feed pass, while 511 plus the feed make 512
// and the whole line is dropped without harming the next one. The s suffix keeps bytes after an
// embedded NUL, where a plain literal would end.
const FramingCase framingCases[] = {
    {"one_reply", "AD=512\n", {"AD=512\n"}},
    {"merged_lines", "AD=1\nV1.00\nR stop\n", {"AD=1\n", "V1.00\n", "R stop\n"}},
    {"carriage_return_kept", "AD=1\r\n", {"AD=1\r\n"}},
    {"only_a_line_feed", "\n", {"\n"}},
    {"no_line_feed_yet", "AD=5", {}},
    {"nul_kept_in_the_line", "AB\0CD\n"s, {"AB\0CD\n"s}},
    {"longest_line_processed", Repeated(510, 'x') + "\n", {Repeated(510, 'x') + "\n"}},
    {"line_of_512_discarded", Repeated(511, 'x') + "\nAD=7\n", {"AD=7\n"}},
    {"nuls_count_towards_the_limit", "A" + Repeated(510, '\0') + "\nAD=7\n", {"AD=7\n"}},
    {"nuls_within_the_limit", "A" + Repeated(509, '\0') + "\n", {"A" + Repeated(509, '\0') + "\n"}},
    // The tail of an over-long line is dropped with it, whatever it looks like.
    {"tail_of_long_line_dropped", Repeated(512, 'x') + "AD=9\nAD=7\n", {"AD=7\n"}},
    {"two_long_lines", Repeated(1500, 'y') + "\n" + Repeated(700, 'z') + "\nV2\n", {"V2\n"}},
};

class LineAssemblerFraming : public testing::TestWithParam<std::tuple<FramingCase, std::size_t>> {};

TEST_P(LineAssemblerFraming, GivesTheLinesInAnyChunking) {
    const auto& [framing, chunkSize] = GetParam();
    LineAssembler assembler;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < framing.bytes.size(); at += chunkSize) {
        // substr shortens the last piece to what is left: 7 bytes by 3 go in as 3, 3 and 1. The
        // sink copies each view at once, so the comparison does not rely on the assembler's
        // storage.
        assembler.feed(std::string_view(framing.bytes).substr(at, chunkSize),
                       [&](std::string_view line) { lines.emplace_back(line); });
    }
    EXPECT_EQ(lines, framing.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineAssemblerFraming,
                         testing::Combine(testing::ValuesIn(framingCases),
                                          testing::Values(1, 2, 3, 64, 511, 4096)),
                         [](const auto& info) {
                             // The size is part of the name because each case runs once per chunk
                             // size and test names must be unique.
                             return std::string(std::get<0>(info.param).name) + "_by_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(LineAssembler, LineStaysValidUntilTheNextByte) {
    LineAssembler assembler;
    // The s suffix matters here: looping over a plain literal would also push its terminating NUL.
    for (const char byte : "AD=3"s) {
        EXPECT_FALSE(assembler.push(byte));
    }
    const auto line = assembler.push('\n');
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "AD=3\n");
    EXPECT_EQ(assembler.pendingLength(), 0U);
}

} // namespace
} // namespace quelvo::link
