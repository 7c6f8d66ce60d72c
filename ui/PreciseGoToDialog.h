#pragma once
// The small dialog for the precise go-to, opened from the window's context menu: the switch,
// a line on what it does, and what has been learned of the rotator so far. It hands back the
// values; the caller stores them.

#include "control/LearnedMotion.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace quelvo::ui {

inline constexpr const char* preciseGoToMenuText = "精密停止(&P)...";

struct PreciseGoToValues {
    bool precise = false;
    bool operator==(const PreciseGoToValues&) const = default;
};

class PreciseGoToDialog final : public QDialog {
    Q_OBJECT

public:
    PreciseGoToDialog(const PreciseGoToValues& values, const LearnedMotion& learned,
                      QWidget* parent = nullptr);

    PreciseGoToValues values() const;

private:
    QCheckBox* precise_ = nullptr;
};

// What has been learned, one line: the coasting each way and the speed, with their stops.
QString LearnedMotionText(const LearnedMotion& learned);

} // namespace quelvo::ui
