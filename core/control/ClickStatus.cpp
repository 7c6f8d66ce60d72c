#include "control/ClickStatus.h"

#include "control/TruncateToInt.h"
#include "model/AngleConversion.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

namespace quelvo::control {

std::string FormatClickStatus(double bearing, const model::AdCandidates& candidates) {
    if (candidates.count != 1 && candidates.count != 2) {
        return {};
    }
    std::string text = text::FormatText(text::TextId::clickStatus, TruncateToInt(bearing),
                                        TruncateToInt(candidates.values[0]));
    if (candidates.count == 2) {
        text += text::FormatText(text::TextId::clickStatusSecondAd,
                                 TruncateToInt(candidates.values[1]));
    }
    return text;
}

} // namespace quelvo::control
