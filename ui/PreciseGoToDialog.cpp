#include "ui/PreciseGoToDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quelvo::ui {

namespace {

QString CoastText(const LearnedValue& coast) {
    if (coast.stops == 0) {
        return QString::fromUtf8("未学習");
    }
    return QString::fromUtf8("%1 AD (%2 回)").arg(coast.value, 0, 'f', 1).arg(coast.stops);
}

} // namespace

QString LearnedMotionText(const LearnedMotion& learned) {
    QString text = QString::fromUtf8("惰性 右: %1  左: %2")
                       .arg(CoastText(learned.coastRight), CoastText(learned.coastLeft));
    if (learned.speed.stops > 0) {
        text += QString::fromUtf8("  速度: %1 AD/秒").arg(learned.speed.value, 0, 'f', 1);
    }
    return text;
}

PreciseGoToDialog::PreciseGoToDialog(const PreciseGoToValues& values, const LearnedMotion& learned,
                                     QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("精密停止"));
    precise_ = new QCheckBox(QString::fromUtf8("精密停止 (目標のAD値±1で止める)"), this);
    precise_->setObjectName(QStringLiteral("precise"));
    precise_->setChecked(values.precise);
    auto* note = new QLabel(QString::fromUtf8("目標の近くで読み取りを速め、ローテーターが停止後に"
                                              "惰性で回る量を学習して、その分手前で止めます。"),
                            this);
    note->setWordWrap(true);
    auto* learnedLine = new QLabel(LearnedMotionText(learned), this);
    learnedLine->setObjectName(QStringLiteral("learned"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(precise_);
    layout->addWidget(note);
    layout->addWidget(learnedLine);
    layout->addWidget(buttons);
}

PreciseGoToValues PreciseGoToDialog::values() const {
    return {precise_->isChecked()};
}

} // namespace quelvo::ui
