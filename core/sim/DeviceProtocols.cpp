#include "sim/DeviceProtocols.h"

#include "sim/Gs232Protocol.h"
#include "sim/Rot2ProgProtocol.h"
#include "sim/UnitProtocol.h"

#include <utility>

namespace quelvo::sim {

namespace {

constexpr std::pair<std::string_view, Protocol> names[] = {
    {"unit", Protocol::unit},
    {"gs232a", Protocol::gs232a},
    {"gs232b", Protocol::gs232b},
    {"rot2prog", Protocol::rot2prog},
};

} // namespace

std::unique_ptr<DeviceProtocol> MakeDeviceProtocol(Protocol protocol, const MotorConfig& motor) {
    switch (protocol) {
    case Protocol::gs232a:
        return std::make_unique<Gs232Protocol>(Gs232Model::a, motor);
    case Protocol::gs232b:
        return std::make_unique<Gs232Protocol>(Gs232Model::b, motor);
    case Protocol::rot2prog:
        return std::make_unique<Rot2ProgProtocol>(motor);
    case Protocol::unit:
        break;
    }
    return std::make_unique<UnitProtocol>(motor);
}

std::optional<Protocol> ProtocolNamed(std::string_view name) {
    for (const auto& [named, protocol] : names) {
        if (named == name) {
            return protocol;
        }
    }
    return std::nullopt;
}

std::string_view NameOf(Protocol protocol) {
    for (const auto& [named, each] : names) {
        if (each == protocol) {
            return named;
        }
    }
    return {};
}

} // namespace quelvo::sim
