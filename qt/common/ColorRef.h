#pragma once
// Colours as the profile keeps them: a Win32 COLORREF, 0x00BBGGRR, stored as a decimal int.
// The top byte is not part of the colour. Shared by the map view and the settings dialog.

#include <QColor>

namespace quelvo::qt {

inline QColor ColorFromColorRef(int colorRef) {
    const auto value = static_cast<unsigned>(colorRef);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

inline int ColorRefFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace quelvo::qt
