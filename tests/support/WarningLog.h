#pragma once
// Warnings of one logging category, caught from any thread while a test runs.

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::test {

class WarningLog {
public:
    explicit WarningLog(std::string category) {
        const std::lock_guard lock(mutex());
        caught() = {std::move(category), {}};
        previous() = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() { qInstallMessageHandler(previous()); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> warnings() const {
        const std::lock_guard lock(mutex());
        return caught().texts;
    }

private:
    struct Caught {
        std::string category;
        std::vector<std::string> texts;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        {
            const std::lock_guard lock(mutex());
            if (type == QtWarningMsg && context.category != nullptr &&
                std::string_view(context.category) == caught().category) {
                caught().texts.push_back(text.toStdString());
            }
        }
        if (previous() != nullptr) {
            previous()(type, context, text);
        }
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static Caught& caught() {
        static Caught c;
        return c;
    }
};

} // namespace quelvo::test
