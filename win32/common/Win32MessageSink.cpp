#include "win32/common/Win32MessageSink.h"

#include "base/WideText.h"
#include "presenter/main/ProgramInfo.h"
#include "win32/common/WinLog.h"

#include <utility>

namespace quelvo::win32 {

std::string MessageBoxText(std::string_view text, std::string_view detail) {
    std::string shown{text};
    if (!detail.empty()) {
        shown += "\n\n";
        shown += detail;
    }
    return shown;
}

void Win32MessageSink::setRecorder(Recorder recorder) {
    recorder_ = std::move(recorder);
}

void Win32MessageSink::showWarning(std::string_view text) {
    show(Kind::warning, text, {});
}

void Win32MessageSink::showWarningWithDetail(std::string_view text, std::string_view detail) {
    show(Kind::warning, text, detail);
}

void Win32MessageSink::showPlain(std::string_view text) {
    show(Kind::plain, text, {});
}

void Win32MessageSink::show(Kind kind, std::string_view text, std::string_view detail) {
    base::log::Debug(winLog) << "message: " << text << ' ' << detail;
    if (recorder_) {
        recorder_(kind, text, detail);
        return;
    }
    const UINT icon = kind == Kind::warning ? MB_ICONWARNING : 0;
    MessageBoxW(owner_, base::WideFromUtf8(MessageBoxText(text, detail)).c_str(),
                base::WideFromUtf8(presenter::programName).c_str(), MB_OK | icon);
}

} // namespace quelvo::win32
