#include "win32/dialog/PreciseGoToDialog.h"

#include "dialog/PreciseGoToTemplate.h"
#include "presenter/main/PreciseGoToPresenter.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<bool> ChoosePrecise(HWND owner, bool precise, const control::LearnedMotion& learned) {
    std::optional<presenter::PreciseGoToPresenter> presenter;
    std::optional<bool> chosen;
    RunPresenterDialog(owner, dialog::preciseGoToTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, precise, learned);
        PresenterEvents events;
        events.accept = [&] {
            chosen = presenter->precise();
            return true;
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win32
