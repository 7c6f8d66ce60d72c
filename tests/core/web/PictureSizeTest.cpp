// The size a JPEG file gives in its frame header, and the files that give none.

#include "web/PictureSize.h"

#include <gtest/gtest.h>
#include <string>

using namespace quelvo::web;

namespace {

std::string Segment(int marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           payload;
}

// A frame header of a 640 x 480 picture: precision, height, width, components.
const std::string frame{"\x08\x01\xE0\x02\x80\x03", 6};
const std::string start{"\xFF\xD8", 2};
const std::string app0 = Segment(0xE0, std::string("JFIF\0\x01\x02\0\0\x01\0\x01\0\0", 14));

TEST(JpegSize, IsReadFromTheFrameHeaderAfterOtherSegments) {
    for (const int marker : {0xC0, 0xC2}) {
        const auto size = JpegSize(start + app0 + Segment(0xC4, "huffman") +
                                   std::string("\xFF\xFF", 2) + Segment(marker, frame) + "data");
        ASSERT_TRUE(size) << marker;
        EXPECT_EQ(size->width, 640);
        EXPECT_EQ(size->height, 480);
    }
}

TEST(JpegSize, FilesThatGiveNoSizeGiveNothing) {
    const std::string whole = start + app0 + Segment(0xC0, frame);
    for (const std::string& bytes :
         {std::string(), std::string("\x89PNG\r\n\x1A\n", 8), start,
          whole.substr(0, whole.size() - 3), start + app0 + Segment(0xDA, "scan") + "...",
          start + std::string("\xFF\xE0\x00\x01", 4),
          start + Segment(0xC0, std::string("\x08\0\0\x02\x80\x03", 6))}) {
        EXPECT_FALSE(JpegSize(bytes)) << bytes.size();
    }
}

} // namespace
