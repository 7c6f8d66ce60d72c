#pragma once
// Owns one GDI object (a brush, a pen, a font, a bitmap) and deletes it when it goes.

#include <utility>
#include <windows.h>

namespace quelvo::win32 {

template <typename Handle> class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
    ~GdiObject() {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
    }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }

    Handle get() const { return handle_; }

private:
    Handle handle_;
};

} // namespace quelvo::win32
