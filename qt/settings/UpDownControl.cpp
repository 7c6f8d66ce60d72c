#include "qt/settings/UpDownControl.h"

#include "qt/common/ToQString.h"
#include "text/TextFormat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quelvo::qt {

namespace {

// The arrows' width in pixels: the template's 11 dialog units.
constexpr int arrowsWidth = 17;

} // namespace

UpDownControl::UpDownControl(QLineEdit& buddy, QRect buddyRect, int lower, int upper,
                             QWidget* parent)
    : QWidget(parent), buddy_(buddy), lower_(lower), upper_(upper), entry_(lower, upper) {
    buddy_.setGeometry(buddyRect.adjusted(0, 0, -arrowsWidth, 0));
    buddy_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometry(buddyRect.right() + 1 - arrowsWidth, buddyRect.top(), arrowsWidth,
                buddyRect.height());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString name = buddy_.accessibleName();
    for (const int delta : {+1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setAccessibleName(ToQString(text::FormatText(
            delta > 0 ? text::TextId::settingsArrowUp : text::TextId::settingsArrowDown,
            name.toStdString())));
        connect(arrow, &QToolButton::clicked, this, [this, delta] { step(delta); });
        layout->addWidget(arrow);
    }
    setAccessibleName(name);

    connect(&buddy_, &QLineEdit::textChanged, this,
            [this](const QString& text) { entry_.changed(text.toStdString()); });
    buddy_.installEventFilter(this);
}

void UpDownControl::setPosition(int value) {
    buddy_.setText(QString::number(std::clamp(value, lower_, upper_)));
}

int UpDownControl::position() const {
    return entry_.value(buddy_.text().toStdString());
}

void UpDownControl::step(int delta) {
    setPosition(position() + delta);
    buddy_.selectAll();
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quelvo::qt
