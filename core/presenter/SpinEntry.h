#pragma once
// A numeric field with arrows (an edit and its up-down control): what its entry stands for.
// The edit takes any text; the value is judged from it, within the arrows' range.

#include <string_view>

namespace quelvo::presenter {

// The value an entry stands for: a whole number (blanks around it and a sign allowed) takes
// the nearest limit when it lies outside lower..upper; any other text gives lastValid.
int SpinEntryValue(std::string_view text, int lastValid, int lower, int upper);

// The last number in range an entry held, for an entry that is not a number.
class SpinEntry {
public:
    SpinEntry(int lower, int upper) : lower_(lower), upper_(upper), lastValid_(lower) {}

    // Each text the field shows, whoever wrote it.
    void changed(std::string_view text);
    // The value of the field's text.
    int value(std::string_view text) const;

private:
    int lower_;
    int upper_;
    int lastValid_;
};

} // namespace quelvo::presenter
