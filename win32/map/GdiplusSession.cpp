#include "win32/map/GdiplusSession.h"

#include "win32/map/GdiplusHeaders.h"

namespace quelvo::win32 {

GdiplusSession::GdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession() {
    if (started_) {
        Gdiplus::GdiplusShutdown(token_);
    }
}

} // namespace quelvo::win32
