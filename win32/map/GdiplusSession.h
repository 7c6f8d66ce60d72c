#pragma once
// GDI+ for the life of this object: the program and the tests that draw hold one while any
// GDI+ object lives.

#include <cstdint>
#include <windows.h>

namespace quelvo::win32 {

class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    // False when GDI+ could not start; nothing is drawn then.
    bool started() const { return started_; }

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

} // namespace quelvo::win32
