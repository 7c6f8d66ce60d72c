#pragma once
// A memory device context over a top-down 32-bit DIB section, filled with one colour, whose
// pixels a test reads back after drawing into it.

#include "win32/common/GdiObject.h"

#include <cstdint>
#include <windows.h>

namespace quelvo::test {

class DibCanvas {
public:
    DibCanvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        before_ = SelectObject(dc_, bitmap_);
        const win32::GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush.get());
    }
    ~DibCanvas() {
        SelectObject(dc_, before_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return dc_; }
    bool valid() const { return bits_ != nullptr; }

    // As a COLORREF (0x00BBGGRR), so it compares with what was drawn.
    COLORREF pixel(int x, int y) const {
        GdiFlush();
        const std::uint32_t bgrx = bits_[y * width_ + x];
        return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
    }

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ before_ = nullptr;
};

} // namespace quelvo::test
