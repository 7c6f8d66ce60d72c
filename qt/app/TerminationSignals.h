#pragma once
// SIGINT and SIGTERM end the program as closing its window does: the signal handler only
// writes a byte to a pipe, and the window's thread reads it and emits terminationRequested.
// One instance at a time; the previous handlers are restored when it goes.

#include <QObject>
#include <csignal>

class QSocketNotifier;
class QWidget;

namespace quelvo::qt {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or a handler could not be set up; the signals then act as usual.
    bool isActive() const { return notifier_ != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

// Ends the program as closing its window does: a modal box or dialog that is open is
// dismissed first (a dialog as if cancelled), since it would keep the program waiting.
void CloseProgramWindow(QWidget& window);

} // namespace quelvo::qt
