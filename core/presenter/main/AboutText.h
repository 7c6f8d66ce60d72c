#pragma once
// The About box's line: "Quelvo Version 0.1.0".

#include <string>

namespace quelvo::presenter {

std::string AboutVersionText();

} // namespace quelvo::presenter
