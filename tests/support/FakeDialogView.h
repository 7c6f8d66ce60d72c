#pragma once
// A window for tests of presenters: every control's text, check, items, range and state by
// id, as the presenter last set them or as a test types them. A spin edit keeps the text it
// is given, as a number edit of any shell may hold what the operator typed.

#include "dialog/DialogView.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quelvo::testing {

class FakeDialogView final : public dialog::DialogView {
public:
    struct Range {
        int low = 0;
        int high = 0;
        int step = 0;
        bool operator==(const Range&) const = default;
    };

    std::string text(int id) const override { return Find(texts_, id, std::string()); }
    void setText(int id, std::string_view text) override { texts_[id] = std::string(text); }
    bool checked(int id) const override { return Find(checks_, id, false); }
    void setChecked(int id, bool checked) override { checks_[id] = checked; }
    void setItems(int id, const std::vector<std::string>& items) override { items_[id] = items; }
    int selection(int id) const override { return Find(selections_, id, -1); }
    void setSelection(int id, int index) override { selections_[id] = index; }
    void setRange(int id, int low, int high, int step) override { ranges_[id] = {low, high, step}; }
    void setColor(int id, int colorRef) override { colors_[id] = colorRef; }
    void enable(int id, bool enabled) override { enabled_[id] = enabled; }
    void focus(int id) override { focused_ = id; }

    std::vector<std::string> items(int id) const { return Find(items_, id, {}); }
    int color(int id) const { return Find(colors_, id, -1); }
    std::set<int> checkedIds() const {
        std::set<int> ids;
        for (const auto& [id, checked] : checks_) {
            if (checked) {
                ids.insert(id);
            }
        }
        return ids;
    }
    void clearChecks() { checks_.clear(); }
    bool isEnabled(int id) const { return Find(enabled_, id, true); }
    Range range(int id) const { return Find(ranges_, id, Range{}); }
    // The control that last got the focus, 0 for none.
    int focused() const { return focused_; }

private:
    template <class Value>
    static Value Find(const std::map<int, Value>& values, int id, Value otherwise) {
        const auto found = values.find(id);
        return found == values.end() ? otherwise : found->second;
    }

    std::map<int, std::string> texts_;
    std::map<int, bool> checks_;
    std::map<int, std::vector<std::string>> items_;
    std::map<int, int> selections_;
    std::map<int, Range> ranges_;
    std::map<int, int> colors_;
    std::map<int, bool> enabled_;
    int focused_ = 0;
};

} // namespace quelvo::testing
