#include "qt/app/TerminationSignals.h"

#include "qt/common/UiLog.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quelvo::qt {

namespace {

// The pipe's ends; the handler may touch nothing but async-signal-safe calls and these.
int signalPipe[2] = {-1, -1};

void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void ClosePipe() {
    for (int& end : signalPipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(uiLog) << "no signal pipe";
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previousInt_) != 0 ||
        ::sigaction(SIGTERM, &action, &previousTerm_) != 0) {
        ::sigaction(SIGINT, &previousInt_, nullptr);
        ClosePipe();
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    ::sigaction(SIGINT, &previousInt_, nullptr);
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    delete notifier_;
    ClosePipe();
}

void TerminationSignals::onReadable() {
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        qCDebug(uiLog) << "signal" << byte;
        emit terminationRequested(byte);
    }
}

void CloseProgramWindow(QWidget& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) {
            dialog->reject();
        }
    }
    window.close();
}

} // namespace quelvo::qt
