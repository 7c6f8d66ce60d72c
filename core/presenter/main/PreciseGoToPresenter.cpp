#include "presenter/main/PreciseGoToPresenter.h"

#include "dialog/PreciseGoToTemplate.h"
#include "model/NumberText.h"
#include "text/TextFormat.h"

namespace quelvo::presenter {

namespace id = dialog::preciseGoToId;

namespace {

constexpr int learnedDecimals = 1;

std::string CoastText(const LearnedValue& coast) {
    if (coast.stops == 0) {
        return std::string(Text(TextId::preciseNotLearned));
    }
    return FormatText(TextId::preciseCoast, FixedText(coast.value, learnedDecimals).c_str(),
                      coast.stops);
}

} // namespace

std::string LearnedMotionText(const LearnedMotion& learned) {
    std::string text = FormatText(TextId::preciseCoasting, CoastText(learned.coastRight).c_str(),
                                  CoastText(learned.coastLeft).c_str());
    if (learned.speed.stops > 0) {
        text += FormatText(TextId::preciseSpeed,
                           FixedText(learned.speed.value, learnedDecimals).c_str());
    }
    return text;
}

PreciseGoToPresenter::PreciseGoToPresenter(dialog::DialogView& view, bool precise,
                                           const LearnedMotion& learned)
    : view_(view) {
    view_.setChecked(id::precise, precise);
    view_.setText(id::learned, LearnedMotionText(learned));
}

bool PreciseGoToPresenter::precise() const {
    return view_.checked(id::precise);
}

} // namespace quelvo::presenter
