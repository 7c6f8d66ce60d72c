#include "control/ClickStatus.h"

#include "control/TruncateToInt.h"
#include "model/AngleConversion.h"

namespace quelvo {

std::string FormatClickStatus(double bearing, const AdCandidates& candidates) {
    if (candidates.count != 1 && candidates.count != 2) {
        return {};
    }
    std::string text = "角度:" + std::to_string(TruncateToInt(bearing)) +
                       " AD:" + std::to_string(TruncateToInt(candidates.values[0]));
    if (candidates.count == 2) {
        text += ",AD:" + std::to_string(TruncateToInt(candidates.values[1]));
    }
    return text;
}

} // namespace quelvo
