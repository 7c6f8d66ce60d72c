#include "base/NumberLocale.h"

#include <clocale>

namespace quelvo::base {

void KeepNumbersInCLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace quelvo::base
