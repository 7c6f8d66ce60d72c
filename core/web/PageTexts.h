#pragma once
// The texts the web remote's page shows, from the text table, as the JSON object the page
// fetches (GET /api/texts): name -> text, and "language": "ja" or "en" for its <html lang>.
// Formats keep their fields ("%s", "%d"); the page fills them.

#include "text/Texts.h"

#include <string>

namespace quelvo::web {

// Any thread. One line of UTF-8 JSON.
std::string PageTextsJson(text::Language language);

} // namespace quelvo::web
