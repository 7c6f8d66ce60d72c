#pragma once
// The view a presenter talks to, over a window's direct children: each control is found by
// its object name, the decimal id of its template. Edits, labels and buttons give and take
// their text, check boxes and radio buttons their state, combo boxes their items and choice,
// frames their fill colour.

#include "dialog/DialogView.h"

class QWidget;

namespace quelvo::ui {

class QtDialogView final : public dialog::DialogView {
public:
    explicit QtDialogView(QWidget& window) : window_(window) {}

    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    void setItems(int id, const std::vector<std::string>& items) override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setColor(int id, int colorRef) override;
    void enable(int id, bool enabled) override;
    void focus(int id) override;

private:
    QWidget& control(int id) const;

    QWidget& window_;
};

} // namespace quelvo::ui
