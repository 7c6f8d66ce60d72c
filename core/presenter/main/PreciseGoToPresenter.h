#pragma once
// What the precise go-to dialog decides: the switch as stored, the line on what has been
// learned of the rotator, and the value OK hands back. The caller stores it.

#include "control/LearnedMotion.h"
#include "dialog/DialogView.h"

#include <string>

namespace quelvo::presenter {

class PreciseGoToPresenter {
public:
    PreciseGoToPresenter(dialog::DialogView& view, bool precise,
                         const control::LearnedMotion& learned);

    bool precise() const;

private:
    dialog::DialogView& view_;
};

// What has been learned, one line: the coasting each way and the speed, with their stops.
std::string LearnedMotionText(const control::LearnedMotion& learned);

} // namespace quelvo::presenter
