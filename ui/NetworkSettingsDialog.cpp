#include "ui/NetworkSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace quelvo::ui {

namespace {

constexpr int maxPort = 65535;
constexpr int lastBearing = 359;

bool IsIpv4(const QString& text) {
    QHostAddress address;
    return address.setAddress(text.trimmed()) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

NetworkSettingsDialog::NetworkSettingsDialog(const net::NetworkSettings& values, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("ネットワーク制御 (rotctld)"));
    enabled_ = new QCheckBox(QString::fromUtf8("rotctld サーバーを有効にする"), this);
    enabled_->setChecked(values.enabled);
    address_ = new QLineEdit(QString::fromStdString(values.address), this);
    port_ = new QSpinBox(this);
    port_->setRange(1, maxPort);
    port_->setValue(std::clamp(values.port, 1, maxPort));
    park_ = new QSpinBox(this);
    park_->setRange(0, lastBearing);
    park_->setValue(std::clamp(values.parkBearing, 0, lastBearing));
    allow_ = new QLineEdit(QString::fromStdString(net::JoinAllowList(values.allow)), this);
    enabled_->setObjectName(QStringLiteral("enabled"));
    address_->setObjectName(QStringLiteral("address"));
    port_->setObjectName(QStringLiteral("port"));
    park_->setObjectName(QStringLiteral("park"));
    allow_->setObjectName(QStringLiteral("allow"));
    for (auto* edit : {address_, allow_}) {
        edit->setMinimumWidth(220);
    }

    auto* form = new QFormLayout;
    form->addRow(enabled_);
    form->addRow(QString::fromUtf8("アドレス (IPv4)"), address_);
    form->addRow(QString::fromUtf8("ポート"), port_);
    form->addRow(QString::fromUtf8("パーク方位 (K)"), park_);
    form->addRow(QString::fromUtf8("許可するクライアント"), allow_);
    auto* note = new QLabel(
        QString::fromUtf8("127.0.0.1 以外のアドレスで待ち受けるときは、許可するクライアントの"
                          "アドレス (カンマ区切り) だけが接続できます。"),
        this);
    note->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons_);

    connect(address_, &QLineEdit::textChanged, this, &NetworkSettingsDialog::updateAcceptable);
    connect(allow_, &QLineEdit::textChanged, this, &NetworkSettingsDialog::updateAcceptable);
    updateAcceptable();
}

net::NetworkSettings NetworkSettingsDialog::settings() const {
    net::NetworkSettings values;
    values.enabled = enabled_->isChecked();
    values.address = address_->text().trimmed().toStdString();
    values.port = port_->value();
    values.parkBearing = park_->value();
    values.allow = net::SplitAllowList(allow_->text().toStdString());
    return values;
}

bool NetworkSettingsDialog::isAcceptable() const {
    if (!IsIpv4(address_->text())) {
        return false;
    }
    const auto allowed = net::SplitAllowList(allow_->text().toStdString());
    return std::all_of(allowed.begin(), allowed.end(), [](const std::string& entry) {
        return IsIpv4(QString::fromStdString(entry));
    });
}

void NetworkSettingsDialog::updateAcceptable() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(isAcceptable());
}

} // namespace quelvo::ui
