// Random bytes in random chunks: the assembler must deliver exactly the lines of at most
// 511 bytes (line feed included) that end in a line feed, in order, and nothing else; each
// line's reply text must lie inside the line and fit its field.
#include "link/LineAssembler.h"
#include "link/ReplyLine.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

// The reference: split the stream at line feeds, keep the short pieces.
std::vector<std::string> ExpectedLines(const std::string& stream) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = stream.find('\n'); end != std::string::npos;
         end = stream.find('\n', start)) {
        if (end + 1 - start <= quelvo::link::longestLine) {
            lines.push_back(stream.substr(start, end + 1 - start));
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::uint64_t chunkSeed = provider.ConsumeIntegral<std::uint64_t>();
    // A few long runs of one byte, so that over-long lines are common.
    std::string stream;
    while (provider.remaining_bytes() > 0 && stream.size() < 8192) {
        const auto runLength = provider.ConsumeIntegralInRange<std::size_t>(1, 700);
        const char byte = provider.ConsumeBool() ? '\n' : provider.ConsumeIntegral<char>();
        const bool run = provider.ConsumeBool();
        stream.append(run ? runLength : 1, byte);
    }
    quelvo::link::LineAssembler assembler;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < stream.size()) {
        chunkSeed = chunkSeed * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::size_t chunk = 1 + (chunkSeed >> 33) % 600;
        assembler.feed(std::string_view(stream).substr(at, chunk),
                       [&](std::string_view line) { lines.emplace_back(line); });
        at += chunk;
    }
    if (lines != ExpectedLines(stream)) {
        std::abort();
    }
    for (const std::string& line : lines) {
        const quelvo::link::Reply reply = quelvo::link::ParseReply(line);
        const std::size_t field =
            reply.kind == quelvo::link::ReplyKind::vLine   ? quelvo::link::vLineFieldSize
            : reply.kind == quelvo::link::ReplyKind::rLine ? quelvo::link::rLineFieldSize
                                                           : quelvo::link::otherLineFieldSize;
        if (line.compare(0, reply.text.size(), reply.text) != 0 || reply.text.size() >= field) {
            std::abort();
        }
    }
    return 0;
}
