#include "rotator/hamlib/HamlibErrors.h"

#include "text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <hamlib/rig.h>

namespace quelvo::rotator {

namespace {

struct ErrorKind {
    int code; // Hamlib's, positive
    text::TextId text;
    bool gone;
};

using text::TextId;
constexpr std::array<ErrorKind, 17> errorKinds{{
    {RIG_EINVAL, TextId::hamlibInvalidArgument, false},
    {RIG_ECONF, TextId::hamlibBadConfiguration, false},
    {RIG_ENOMEM, TextId::hamlibOutOfMemory, false},
    {RIG_ENIMPL, TextId::hamlibNotImplemented, false},
    {RIG_ETIMEOUT, TextId::hamlibTimeout, true},
    {RIG_EIO, TextId::hamlibIoError, true},
    {RIG_EINTERNAL, TextId::hamlibInternalError, false},
    {RIG_EPROTO, TextId::hamlibProtocolError, true},
    {RIG_ERJCTED, TextId::hamlibRejected, false},
    {RIG_ETRUNC, TextId::hamlibTruncated, false},
    {RIG_ENAVAIL, TextId::hamlibNotAvailable, false},
    {RIG_BUSERROR, TextId::hamlibBusError, true},
    {RIG_BUSBUSY, TextId::hamlibBusBusy, true},
    {RIG_EARG, TextId::hamlibInvalidArgument, false},
    {RIG_EDOM, TextId::hamlibOutOfRange, false},
    {RIG_EDEPRECATED, TextId::hamlibNotAvailable, false},
    {RIG_EPOWER, TextId::hamlibPoweredOff, true},
}};

const ErrorKind* KindOf(int result) {
    const int code = std::abs(result);
    const auto found = std::find_if(errorKinds.begin(), errorKinds.end(),
                                    [code](const ErrorKind& kind) { return kind.code == code; });
    return found != errorKinds.end() ? &*found : nullptr;
}

} // namespace

std::string HamlibErrorText(int result) {
    const ErrorKind* kind = KindOf(result);
    return kind != nullptr ? std::string(text::Text(kind->text))
                           : text::FormatText(TextId::hamlibOtherError, result);
}

bool MeansControllerGone(int result) {
    const ErrorKind* kind = KindOf(result);
    return kind != nullptr && kind->gone;
}

} // namespace quelvo::rotator
