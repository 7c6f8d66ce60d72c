#pragma once
// The program's language for the span of a test, which the windows it builds show their texts
// in; Japanese, the program's own, again after it.

#include "text/CurrentLanguage.h"

namespace quelvo::test {

class InLanguage {
public:
    explicit InLanguage(text::Language language) { text::UseLanguage(language); }
    ~InLanguage() { text::UseLanguage(text::Language::japanese); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace quelvo::test
