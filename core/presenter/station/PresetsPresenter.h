#pragma once
// What the presets dialog decides: the rows and the park bearing as stored, the checks on OK
// with the field they name, and the values OK hands back. The caller stores them.

#include "dialog/DialogView.h"
#include "presenter/station/PresetsValues.h"

namespace quelvo::presenter {

class PresetsPresenter {
public:
    // Fills the view with the values.
    PresetsPresenter(dialog::DialogView& view, const PresetsValues& values);

    // OK: true when every place and the park bearing can be turned to; else says why in the
    // dialog, puts the focus on that field and returns false. A place may name a spot on
    // the Earth before the station is set.
    bool accept();
    // The values as entered.
    PresetsValues values() const;

private:
    dialog::DialogView& view_;
};

} // namespace quelvo::presenter
