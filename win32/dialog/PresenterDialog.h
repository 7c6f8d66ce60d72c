#pragma once
// A modal dialog over its presenter, wired as the Linux shell wires its dialogs: the presenter
// is made once the controls exist, and from then on hears every new value and every press of a
// button of its own; OK closes only when the presenter accepts. The view lives as long as the
// dialog, so the presenter's values are taken before it closes.

#include "dialog/DialogTemplate.h"
#include "dialog/DialogView.h"

#include <functional>
#include <optional>
#include <utility>
#include <windows.h>

namespace quelvo::win32 {

struct PresenterEvents {
    std::function<void(int id)> changed;
    // A button other than OK and Cancel; true ends the dialog as OK does.
    std::function<bool(int id)> clicked;
    // OK: true to close; takes the presenter's values while the controls still exist.
    std::function<bool()> accept;
};

// open(view) makes the presenter over the dialog's view and returns where its events go.
// True when the dialog ended accepted.
bool RunPresenterDialog(HWND owner, const dialog::Template& form,
                        const std::function<PresenterEvents(dialog::DialogView& view)>& open);

// A dialog whose presenter, made over the view from `made`, hears every new value (and every
// press of a button of its own, when it has clicked()) and hands back its settings() on OK when
// accepts(presenter) holds; nothing when cancelled.
template <typename Presenter, typename Accepts, typename... Made>
auto ChooseSettings(HWND owner, const dialog::Template& form, Accepts accepts, const Made&... made)
    -> std::optional<decltype(std::declval<const Presenter&>().settings())> {
    std::optional<Presenter> presenter;
    std::optional<decltype(std::declval<const Presenter&>().settings())> chosen;
    RunPresenterDialog(owner, form, [&](dialog::DialogView& view) {
        presenter.emplace(view, made...);
        PresenterEvents events;
        events.changed = [&](int id) { presenter->changed(id); };
        if constexpr (requires(Presenter & candidate) { candidate.clicked(0); }) {
            events.clicked = [&](int id) {
                presenter->clicked(id);
                return false;
            };
        }
        events.accept = [&] {
            if (!accepts(*presenter)) {
                return false;
            }
            chosen = presenter->settings();
            return true;
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win32
