#pragma once
// A window for presenter tests: each control's state by its id, as a presenter left it or a
// test typed it.

#include "dialog/DialogView.h"

#include <map>
#include <string>
#include <vector>

namespace quelvo::testing {

class FakeDialogView final : public dialog::DialogView {
public:
    std::map<int, std::string> texts;
    std::map<int, bool> checks;
    std::map<int, std::vector<std::string>> items;
    std::map<int, int> selections;
    std::map<int, int> colors;
    std::map<int, bool> enabled;
    int focused = 0;

    std::string text(int id) const override {
        const auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }
    void setText(int id, std::string_view text) override { texts[id] = std::string(text); }
    bool checked(int id) const override {
        const auto found = checks.find(id);
        return found != checks.end() && found->second;
    }
    void setChecked(int id, bool checked) override { checks[id] = checked; }
    void setItems(int id, const std::vector<std::string>& list) override { items[id] = list; }
    int selection(int id) const override {
        const auto found = selections.find(id);
        return found == selections.end() ? -1 : found->second;
    }
    void setSelection(int id, int index) override { selections[id] = index; }
    void setColor(int id, int colorRef) override { colors[id] = colorRef; }
    void enable(int id, bool on) override { enabled[id] = on; }
    void focus(int id) override { focused = id; }
};

} // namespace quelvo::testing
