#pragma once
// What a presenter asks of a window: its controls addressed by the ids of the window's
// template. Each shell implements it over its own controls; tests implement it with a map.
// A presenter never sees a widget; a view holds no decision of its own.

#include <string>
#include <string_view>
#include <vector>

namespace quelvo::dialog {

class DialogView {
public:
    virtual ~DialogView() = default;
    // The text of an edit, a label or a button's caption, in UTF-8.
    virtual std::string text(int id) const = 0;
    virtual void setText(int id, std::string_view text) = 0;
    // A check box's or radio button's state.
    virtual bool checked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    // A list's or combo box's items and chosen index (-1: none).
    virtual void setItems(int id, const std::vector<std::string>& items) = 0;
    virtual int selection(int id) const = 0;
    virtual void setSelection(int id, int index) = 0;
    // A colour swatch's colour, as 0x00BBGGRR.
    virtual void setColor(int id, int colorRef) = 0;
    // A number edit's range and the step of its arrows; its value is its text.
    virtual void setRange(int id, int low, int high, int step) = 0;
    virtual void enable(int id, bool enabled) = 0;
    virtual void focus(int id) = 0;
};

} // namespace quelvo::dialog
