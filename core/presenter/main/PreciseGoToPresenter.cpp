#include "presenter/main/PreciseGoToPresenter.h"

#include "dialog/PreciseGoToTemplate.h"
#include "model/NumberText.h"
#include "text/TextFormat.h"

namespace quelvo::presenter {

namespace id = dialog::preciseGoToId;

namespace {

constexpr int learnedDecimals = 1;

std::string CoastText(const control::LearnedValue& coast) {
    if (coast.stops == 0) {
        return std::string(text::Text(text::TextId::preciseNotLearned));
    }
    return text::FormatText(text::TextId::preciseCoast,
                            model::FixedText(coast.value, learnedDecimals).c_str(), coast.stops);
}

} // namespace

std::string LearnedMotionText(const control::LearnedMotion& learned) {
    std::string text =
        text::FormatText(text::TextId::preciseCoasting, CoastText(learned.coastRight).c_str(),
                         CoastText(learned.coastLeft).c_str());
    if (learned.speed.stops > 0) {
        text += text::FormatText(text::TextId::preciseSpeed,
                                 model::FixedText(learned.speed.value, learnedDecimals).c_str());
    }
    return text;
}

PreciseGoToPresenter::PreciseGoToPresenter(dialog::DialogView& view, bool precise,
                                           const control::LearnedMotion& learned)
    : view_(view) {
    view_.setChecked(id::precise, precise);
    view_.setText(id::learned, LearnedMotionText(learned));
}

bool PreciseGoToPresenter::precise() const {
    return view_.checked(id::precise);
}

} // namespace quelvo::presenter
