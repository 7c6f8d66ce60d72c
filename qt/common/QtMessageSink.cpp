#include "qt/common/QtMessageSink.h"

#include "presenter/main/ProgramInfo.h"
#include "qt/common/ToQString.h"
#include "qt/common/UiLog.h"

#include <QMessageBox>
#include <utility>

namespace quelvo::qt {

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
    qCDebug(uiLog) << "message:" << ToQString(text) << ToQString(detail);
    if (recorder_) {
        recorder_(kind, text, detail);
        return;
    }
    QMessageBox box(kind == Kind::warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    ToQString(presenter::programName), ToQString(text), QMessageBox::Ok, parent_);
    if (!detail.empty()) {
        box.setInformativeText(ToQString(detail));
    }
    box.exec();
}

} // namespace quelvo::qt
