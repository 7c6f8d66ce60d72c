#pragma once
// The small dialog for the precise go-to, opened from the window's context menu and built
// from its template: the switch, a line on what it does, and what has been learned of the
// rotator so far. It hands back the values; the caller stores them.

#include "control/LearnedMotion.h"
#include "presenter/main/PreciseGoToPresenter.h"
#include "qt/dialog/TemplateControls.h"

#include <QDialog>

namespace quelvo::qt {

struct PreciseGoToValues {
    bool precise = false;
    bool operator==(const PreciseGoToValues&) const = default;
};

class PreciseGoToDialog final : public QDialog {
    Q_OBJECT

public:
    PreciseGoToDialog(const PreciseGoToValues& values, const control::LearnedMotion& learned,
                      QWidget* parent = nullptr);

    PreciseGoToValues values() const { return {presenter_.precise()}; }

private:
    TemplateControls controls_;
    presenter::PreciseGoToPresenter presenter_;
};

} // namespace quelvo::qt
