#include "ui/settings/UpDownControl.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace quelvo {

namespace {

// The arrows' width in pixels: the template's 11 dialog units.
constexpr int arrowsWidth = 17;

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole number an entry holds, saturated to the widest integer; nothing for other text.
std::optional<long long> entryNumber(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec ==
        std::errc::result_out_of_range) {
        magnitude = std::numeric_limits<long long>::max();
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

int SpinEntryValue(std::string_view text, int lastValid, int lower, int upper) {
    const auto number = entryNumber(text);
    return number ? static_cast<int>(std::clamp<long long>(*number, lower, upper)) : lastValid;
}

UpDownControl::UpDownControl(QLineEdit& buddy, QRect buddyRect, int lower, int upper,
                             QWidget* parent)
    : QWidget(parent), buddy_(buddy), lower_(lower), upper_(upper), lastValid_(lower) {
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
        arrow->setAccessibleName(
            name + (delta > 0 ? QStringLiteral(" 増やす") : QStringLiteral(" 減らす")));
        connect(arrow, &QToolButton::clicked, this, [this, delta] { step(delta); });
        layout->addWidget(arrow);
    }
    setAccessibleName(name);

    connect(&buddy_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const auto number = entryNumber(text.toStdString());
        if (number && *number >= lower_ && *number <= upper_) {
            lastValid_ = static_cast<int>(*number);
        }
    });
    buddy_.installEventFilter(this);
}

void UpDownControl::setPosition(int value) {
    lastValid_ = std::clamp(value, lower_, upper_);
    buddy_.setText(QString::number(lastValid_));
}

int UpDownControl::position() const {
    return SpinEntryValue(buddy_.text().toStdString(), lastValid_, lower_, upper_);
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

} // namespace quelvo
