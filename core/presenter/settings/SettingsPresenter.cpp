#include "presenter/settings/SettingsPresenter.h"

#include "control/MainState.h"
#include "dialog/SettingsTemplate.h"
#include "model/CalibrationFit.h"
#include "model/CalibrationRows.h"
#include "model/EquationProfile.h"
#include "model/EquationText.h"
#include "presenter/settings/PortChoices.h"
#include "presenter/settings/SettingsLog.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/TextEncoding.h"
#include "text/Texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quelvo::presenter {

namespace {

namespace id = dialog::settingsId;

constexpr int white = 0x00FFFFFF;

constexpr std::array<int, 2> slantRadios{id::slantRises, id::slantFalls};
constexpr std::array<int, 3> degreeRadios{id::linear, id::quadratic, id::cubic};

// The values of the spin fields, in the order of dialog::settingsUpDowns.
constexpr std::array<int SettingsValues::*, 5> spinValues{
    &SettingsValues::needleWidth, &SettingsValues::readPeriod, &SettingsValues::instantTime,
    &SettingsValues::objectAdThreshold, &SettingsValues::timeoutSeconds};

std::array<SpinEntry, 5> SpinEntries() {
    const auto& ranges = dialog::settingsUpDowns;
    return {
        SpinEntry(ranges[0].lower, ranges[0].upper), SpinEntry(ranges[1].lower, ranges[1].upper),
        SpinEntry(ranges[2].lower, ranges[2].upper), SpinEntry(ranges[3].lower, ranges[3].upper),
        SpinEntry(ranges[4].lower, ranges[4].upper)};
}

// The index of the radio that is checked; -1 when none is.
template <std::size_t N>
int CheckedRadio(const dialog::DialogView& view, const std::array<int, N>& ids) {
    for (std::size_t index = 0; index < N; ++index) {
        if (view.checked(ids[index])) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// An index outside the group leaves every radio clear.
template <std::size_t N>
void CheckRadio(dialog::DialogView& view, const std::array<int, N>& ids, int checked) {
    for (std::size_t index = 0; index < N; ++index) {
        view.setChecked(ids[index], static_cast<int>(index) == checked);
    }
}

std::vector<std::string> PortItems(const profile::Profile& profile) {
    std::vector<std::string> items;
    for (const PortChoice& choice : PortChoices(profile)) {
        items.push_back(choice.shown);
    }
    return items;
}

} // namespace

SettingsPresenter::SettingsPresenter(dialog::DialogView& view, const SettingsValues& values,
                                     profile::Profile& profile, control::MainState& state,
                                     SettingsMessages& messages)
    : view_(view), values_(values), profile_(profile), state_(state), messages_(messages),
      spins_(SpinEntries()) {}

void SettingsPresenter::OnInitDialog(bool liveAdTimer) {
    exchangeToControls();
    for (std::size_t slot = 0; slot < spins_.size(); ++slot) {
        const dialog::UpDownRange& range = dialog::settingsUpDowns[slot];
        const int value = std::clamp(values_.*spinValues[slot], range.lower, range.upper);
        view_.setText(range.buddy, std::to_string(value));
        spins_[slot].changed(view_.text(range.buddy));
    }

    view_.setItems(id::comPort, PortItems(profile_));
    const bool listed = values_.comPortIndex >= 0 && values_.comPortIndex < comPortCount;
    view_.setSelection(id::comPort, listed ? values_.comPortIndex : -1);

    if (!liveAdTimer) {
        messages_.showWarning(text::Text(text::TextId::timerUnavailable));
    }

    // A caption edited by hand beyond the field's size is shown cut at a character boundary.
    for (std::size_t map = 0; map < id::mapCaption.size(); ++map) {
        const std::string caption = profile_.readText(profile::keys::mapCaption[map]);
        view_.setText(id::mapCaption[map],
                      profile::CutUtf8(caption, profile::keys::mapCaptionMaxBytes));
    }
    for (int map = 0; map < 3; ++map) {
        showSwatch(map);
    }
}

void SettingsPresenter::onLiveAdTimer() {
    view_.setText(id::liveAd, std::to_string(state_.currentAd.load()));
}

void SettingsPresenter::onSpinChanged(int editId) {
    for (std::size_t slot = 0; slot < spins_.size(); ++slot) {
        if (dialog::settingsUpDowns[slot].buddy == editId) {
            spins_[slot].changed(view_.text(editId));
        }
    }
}

void SettingsPresenter::exchangeToControls() {
    view_.setText(id::minAd, values_.minAdText);
    view_.setText(id::maxAd, values_.maxAdText);
    for (std::size_t row = 0; row < id::ad.size(); ++row) {
        view_.setText(id::ad[row], values_.adTexts[row]);
        view_.setText(id::bearing[row], values_.bearingTexts[row]);
    }
    CheckRadio(view_, slantRadios, values_.rotateSlant);
    CheckRadio(view_, degreeRadios, values_.equationIndex);
}

void SettingsPresenter::exchangeFromControls() {
    const model::CalibrationTexts texts = calibrationTexts();
    values_.minAdText = texts.minText;
    values_.maxAdText = texts.maxText;
    values_.adTexts = texts.adTexts;
    values_.bearingTexts = texts.bearingTexts;
    values_.rotateSlant = CheckedRadio(view_, slantRadios);
    values_.equationIndex = CheckedRadio(view_, degreeRadios);
}

model::CalibrationTexts SettingsPresenter::calibrationTexts() const {
    model::CalibrationTexts texts;
    texts.minText = view_.text(id::minAd);
    texts.maxText = view_.text(id::maxAd);
    for (std::size_t row = 0; row < id::ad.size(); ++row) {
        texts.adTexts[row] = view_.text(id::ad[row]);
        texts.bearingTexts[row] = view_.text(id::bearing[row]);
    }
    return texts;
}

void SettingsPresenter::showSwatch(int map) {
    const auto slot = static_cast<std::size_t>(map);
    view_.setColor(id::swatch[slot], values_.needleColor[slot]);
}

ColorOffer SettingsPresenter::needleColorOffer(int map) const {
    const auto slot = static_cast<std::size_t>(map);
    ColorOffer offer;
    offer.initial = values_.needleColor[slot];
    offer.customColors.fill(white);
    offer.customColors[0] = profile_.readInt(profile::keys::needleColor[slot]);
    return offer;
}

void SettingsPresenter::onNeedleColorChosen(int map, std::optional<int> chosen) {
    if (!chosen) {
        return;
    }
    // What was typed into the other fields stays in them: the choice changes the colour only.
    exchangeFromControls();
    values_.needleColor[static_cast<std::size_t>(map)] = *chosen;
    showSwatch(map);
}

void SettingsPresenter::OnClearAd() {
    for (std::size_t row = 0; row < id::ad.size(); ++row) {
        view_.setText(id::ad[row], "");
        view_.setText(id::computedBearing[row], "");
    }
}

void SettingsPresenter::OnSelchangeComPort(int index) {
    values_.comPortIndex = index;
}

std::optional<model::CalibrationSnapshot> SettingsPresenter::OnInterpolate() {
    const model::CalibrationTexts texts = calibrationTexts();
    const model::CalibrationReading reading = model::ReadCalibrationRows(texts);
    if (!reading.points) {
        if (!reading.warning.empty()) {
            messages_.showWarning(reading.warning);
        }
        return std::nullopt;
    }

    exchangeFromControls();
    const model::CalibrationFit fit =
        model::FitCalibrationPoints(*reading.points, values_.rotateSlant);
    if (!fit.sets) {
        messages_.showPlain(fit.warning);
        return std::nullopt;
    }
    // Each set goes into force on its own, whole, while the reader thread converts with it.
    state_.equation.setLinear(fit.sets->linear);
    state_.equation.setQuadratic(fit.sets->xx2);
    state_.equation.setCubic(fit.sets->xx3);
    base::log::Debug(settingsLog) << "fitted " << reading.points->count << " points, a0 "
                                  << fit.sets->linear.a0 << " a1 " << fit.sets->linear.a1;

    const model::CoefficientSets live = state_.equation.all();
    // With no degree chosen there is no equation to show.
    const std::string equationText = model::FormatEquationText(values_.equationIndex, live);
    if (!equationText.empty()) {
        messages_.showPlain(equationText);
    }
    showRowBearings(values_.equationIndex);
    if (!model::WriteEquationProfile(live, profile_)) {
        base::log::Warning(settingsLog)
            << "the equation could not be stored in " << profile_.path().string();
    }

    // A curve that turns back or leaves bearings unreachable is told before it costs a turn.
    model::CalibrationSnapshot snapshot =
        model::MakeCalibrationSnapshot(texts, values_.equationIndex, live);
    const std::string fitWarning = model::FitWarningMessage(model::CheckCalibration(snapshot));
    if (!fitWarning.empty()) {
        messages_.showWarning(fitWarning);
    }
    return snapshot;
}

void SettingsPresenter::showRowBearings(int equationIndex) {
    for (std::size_t row = 0; row < id::ad.size(); ++row) {
        const auto bearing =
            model::ComputedBearingText(view_.text(id::ad[row]), equationIndex, state_.equation);
        if (bearing) {
            view_.setText(id::computedBearing[row], *bearing);
        }
    }
}

void SettingsPresenter::OnOkClicked() {
    for (std::size_t slot = 0; slot < spins_.size(); ++slot) {
        values_.*spinValues[slot] =
            spins_[slot].value(view_.text(dialog::settingsUpDowns[slot].buddy));
    }
    for (std::size_t map = 0; map < id::mapCaption.size(); ++map) {
        const std::string caption = view_.text(id::mapCaption[map]);
        profile_.writeText(profile::keys::mapCaption[map],
                           profile::CutUtf8(caption, profile::keys::mapCaptionMaxBytes));
    }
    exchangeFromControls();
}

} // namespace quelvo::presenter
