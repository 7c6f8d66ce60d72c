#pragma once
// The operator's message boxes in a benchmark: printed where its figures are, so that a warning
// that would have stopped a run at the window is seen beside them.

#include "control/ControlPorts.h"

#include <cstdio>
#include <string_view>

namespace quelvo::bench {

class PrintedMessages final : public control::MessageSink {
public:
    void showWarning(std::string_view text) override {
        std::printf("warning: %.*s\n", static_cast<int>(text.size()), text.data());
    }
    void showWarningWithDetail(std::string_view text, std::string_view detail) override {
        std::printf("warning: %.*s (%.*s)\n", static_cast<int>(text.size()), text.data(),
                    static_cast<int>(detail.size()), detail.data());
    }
};

} // namespace quelvo::bench
