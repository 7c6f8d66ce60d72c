#include "ui/QtMessageSink.h"

#include "ui/UiLog.h"

#include <QMessageBox>
#include <utility>

namespace quelvo::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void QtMessageSink::setRecorder(Recorder recorder) {
    recorder_ = std::move(recorder);
}

void QtMessageSink::showWarning(std::string_view text) {
    show(Kind::warning, text, {});
}

void QtMessageSink::showWarningWithDetail(std::string_view text, std::string_view detail) {
    show(Kind::warning, text, detail);
}

void QtMessageSink::showPlain(std::string_view text) {
    show(Kind::plain, text, {});
}

void QtMessageSink::show(Kind kind, std::string_view text, std::string_view detail) {
    qCDebug(uiLog) << "message:" << fromUtf8(text) << fromUtf8(detail);
    if (recorder_) {
        recorder_(kind, text, detail);
        return;
    }
    QMessageBox box(kind == Kind::warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("Quelvo"), fromUtf8(text), QMessageBox::Ok, parent_);
    if (!detail.empty()) {
        box.setInformativeText(fromUtf8(detail));
    }
    box.exec();
}

} // namespace quelvo::ui
