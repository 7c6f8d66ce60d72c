#pragma once
// A test that changes the program's language gives the one it found back at its end, so that
// the tests after it see their own.

#include "text/CurrentLanguage.h"

namespace quelvo::test {

class LanguageInUse {
public:
    explicit LanguageInUse(text::Language language) : before_(text::CurrentLanguage()) {
        text::UseLanguage(language);
    }
    ~LanguageInUse() { text::UseLanguage(before_); }
    LanguageInUse(const LanguageInUse&) = delete;
    LanguageInUse& operator=(const LanguageInUse&) = delete;

private:
    text::Language before_;
};

} // namespace quelvo::test
