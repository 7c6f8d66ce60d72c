#pragma once
// Picture files for the map view's tests, written the way an operator's tools would: a BMP
// by hand, PNG and JPEG through GDI+'s own encoders.

#include "win32/map/GdiplusHeaders.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quelvo::test {

// Left half one colour, right half another.
struct HalvesPicture {
    int width = 0;
    int height = 0;
    COLORREF left = 0;
    COLORREF right = 0;

    COLORREF at(int x) const { return x < width / 2 ? left : right; }
};

inline void WriteBmp(const std::filesystem::path& file, const HalvesPicture& picture) {
    const int rowBytes = (picture.width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * picture.height);
    BITMAPFILEHEADER head{};
    head.bfType = 0x4D42;
    head.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    head.bfSize = head.bfOffBits + pixelBytes;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = picture.width;
    info.biHeight = picture.height; // bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::vector<char> pixels(pixelBytes, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF colour = picture.at(x);
            char* p = &pixels[static_cast<std::size_t>(y * rowBytes + x * 3)];
            p[0] = static_cast<char>(GetBValue(colour));
            p[1] = static_cast<char>(GetGValue(colour));
            p[2] = static_cast<char>(GetRValue(colour));
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&head), sizeof(head));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

// The encoder of a MIME type ("image/png"); false when GDI+ has none.
inline bool FindEncoder(const wchar_t* mime, CLSID& encoder) {
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    std::vector<std::uint8_t> buffer(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (bytes == 0 || Gdiplus::GetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) {
        return false;
    }
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(codecs[i].MimeType) == mime) {
            encoder = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

inline bool WriteEncoded(const std::filesystem::path& file, const HalvesPicture& picture,
                         const wchar_t* mime) {
    CLSID encoder;
    if (!FindEncoder(mime, encoder)) {
        return false;
    }
    Gdiplus::Bitmap bitmap(picture.width, picture.height, PixelFormat24bppRGB);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Gdiplus::Color colour;
            colour.SetFromCOLORREF(picture.at(x));
            bitmap.SetPixel(x, y, colour);
        }
    }
    return bitmap.Save(file.c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

} // namespace quelvo::test
