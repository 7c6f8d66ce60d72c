#include "rotator/hamlib/HamlibLibrary.h"

#include "base/Trim.h"
#include "rotator/hamlib/HamlibLog.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <hamlib/rotator.h>
#include <mutex>

namespace quelvo::rotator {

namespace {

// A longer line is cut. Hamlib writes a line in pieces now and then, each as it comes.
constexpr std::size_t longestTraceLine = 1024;

int WriteTrace(enum rig_debug_level_e, rig_ptr_t, const char* format, va_list arguments) {
    if (!base::log::Enabled(hamlibLog, base::log::Level::debug)) {
        return 0;
    }
    std::array<char, longestTraceLine> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    if (length > 0) {
        const std::string_view text(line.data(), std::min<std::size_t>(length, line.size() - 1));
        base::log::Debug(hamlibLog) << base::TrimEnd(text, base::spaceTabAndLineEnds);
    }
    return 0;
}

} // namespace

void PrepareHamlib() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        rig_set_debug_callback(WriteTrace, nullptr);
        FollowHamlibTraceSwitch();
        rot_load_all_backends();
    });
}

void FollowHamlibTraceSwitch() {
    const bool tracing = base::log::Enabled(hamlibLog, base::log::Level::debug);
    rig_set_debug(tracing ? RIG_DEBUG_TRACE : RIG_DEBUG_NONE);
}

} // namespace quelvo::rotator
