#include "presenter/station/PresetsPresenter.h"

#include "base/Trim.h"
#include "dialog/PresetsTemplate.h"
#include "station/ParkBearing.h"
#include "text/TextFormat.h"

namespace quelvo::presenter {

namespace id = dialog::presetsId;

PresetsPresenter::PresetsPresenter(dialog::DialogView& view, const PresetsValues& values)
    : view_(view) {
    for (std::size_t i = 0; i < values.presets.size(); ++i) {
        view_.setText(id::name[i], values.presets[i].name);
        view_.setText(id::place[i], values.presets[i].place);
    }
    view_.setText(id::park, values.park);
    view_.setText(id::error, "");
}

bool PresetsPresenter::accept() {
    const PresetsValues entered = values();
    std::string error;
    int field = 0;
    for (std::size_t i = 0; i < entered.presets.size() && error.empty(); ++i) {
        if (station::IsSet(entered.presets[i])) {
            const station::PresetPlace parsed = station::ParsePresetPlace(entered.presets[i].place);
            if (!parsed.error.empty()) {
                error = text::FormatText(text::TextId::presetsPlaceError, i + 1, parsed.error);
                field = id::place[i];
            }
        }
    }
    if (error.empty() && !entered.park.empty() && !station::ParkBearingFromText(entered.park)) {
        error = text::FormatText(text::TextId::parkBearingInvalid, entered.park);
        field = id::park;
    }
    view_.setText(id::error, error);
    if (!error.empty()) {
        view_.focus(field);
        return false;
    }
    return true;
}

PresetsValues PresetsPresenter::values() const {
    PresetsValues values;
    for (std::size_t i = 0; i < values.presets.size(); ++i) {
        values.presets[i].name =
            std::string(base::Trim(view_.text(id::name[i]), base::typedBlanks));
        values.presets[i].place =
            std::string(base::Trim(view_.text(id::place[i]), base::typedBlanks));
    }
    values.park = std::string(base::Trim(view_.text(id::park), base::typedBlanks));
    return values;
}

} // namespace quelvo::presenter
