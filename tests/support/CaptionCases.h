#pragma once
// What the caption tests of both shells share: a template that serves every language, the
// names of a case and of a caption, and the measure against the room, in pixels.

#include "dialog/DialogTemplate.h"
#include "text/CurrentLanguage.h"
#include "text/Texts.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace quelvo::test {

// A window whose one template serves every language.
template <const dialog::Template& form> const dialog::Template& EveryLanguage(text::Language) {
    return form;
}

// A case: the window and the language's code.
inline std::string WindowInLanguage(std::string_view window, text::Language language) {
    return std::string(window) + "_" + std::string(text::CodeOfLanguage(language));
}

// A caption as a failure names it: its window, control, language and text.
inline std::string CaptionPlace(std::string_view window, const dialog::Control& control,
                                text::Language language) {
    return std::string(window) + " control " + std::to_string(control.id) + " in " +
           std::string(text::CodeOfLanguage(language)) + ": \"" +
           std::string(text::Text(control.caption, language)) + "\"";
}

inline ::testing::AssertionResult Within(long needed, long room, const char* direction) {
    if (needed <= room) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "needs " << needed << " px " << direction << ", has " << room;
}

} // namespace quelvo::test
