#pragma once
// The program keeps its texts as UTF-8; Qt shows them as QString.

#include <QString>
#include <string_view>

namespace quelvo::qt {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quelvo::qt
