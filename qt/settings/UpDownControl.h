#pragma once
// A numeric field with arrows: an edit (the buddy) and an up-down control aligned to its
// right edge. The arrows and the Up/Down keys in the buddy step the number within the range;
// the buddy itself takes any text, which position() then judges (presenter/SpinEntry.h).

#include "presenter/SpinEntry.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace quelvo::qt {

class UpDownControl final : public QWidget {
    Q_OBJECT

public:
    // Places the buddy at buddyRect less the arrows' width and the arrows at its right edge.
    UpDownControl(QLineEdit& buddy, QRect buddyRect, int lower, int upper, QWidget* parent);

    // Shows value, brought into the range, in the buddy.
    void setPosition(int value);
    // The value of the buddy's entry, within the range.
    int position() const;

    int lower() const { return lower_; }
    int upper() const { return upper_; }

    // One arrow press: +1 up, -1 down, stopping at the limits.
    void step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& buddy_;
    int lower_;
    int upper_;
    presenter::SpinEntry entry_;
};

} // namespace quelvo::qt
