#include "text/TextFormat.h"

namespace quelvo::text {

std::string FillFields(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string filled;
    const std::string_view* next = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char field = at + 1 < format.size() ? format[at + 1] : '\0';
        if (format[at] != '%' || (field != 'd' && field != 's' && field != '%')) {
            filled += format[at];
            continue;
        }
        ++at;
        if (field == '%') {
            filled += '%';
        } else if (next != values.end()) {
            filled += *next++;
        } else {
            filled += '%';
            filled += field;
        }
    }
    return filled;
}

} // namespace quelvo::text
