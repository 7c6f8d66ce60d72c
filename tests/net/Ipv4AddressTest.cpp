// The address rule shared by the listener and the settings dialog.

#include "net/Ipv4Address.h"

#include <gtest/gtest.h>

using namespace quelvo::net;

namespace {

struct AddressRow {
    const char* text;
    std::optional<std::uint32_t> address;
};

class Ipv4Addresses : public ::testing::TestWithParam<AddressRow> {};

TEST_P(Ipv4Addresses, ReadsOnlyTheDottedForm) {
    EXPECT_EQ(ParseIpv4Address(GetParam().text), GetParam().address) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Ipv4Addresses,
    ::testing::Values(AddressRow{"127.0.0.1", 0x7f000001}, AddressRow{"0.0.0.0", 0},
                      AddressRow{"255.255.255.255", 0xffffffff},
                      AddressRow{"192.168.1.20", 0xc0a80114},
                      AddressRow{"::ffff:10.0.0.2", 0x0a000002},
                      AddressRow{"::FFFF:10.0.0.2", 0x0a000002}, AddressRow{"", std::nullopt},
                      AddressRow{"localhost", std::nullopt}, AddressRow{"::1", std::nullopt},
                      AddressRow{"127.1", std::nullopt}, AddressRow{"1.2.3.4.5", std::nullopt},
                      AddressRow{"1.2.3.", std::nullopt}, AddressRow{"256.0.0.1", std::nullopt},
                      AddressRow{"1000.0.0.1", std::nullopt}, AddressRow{"010.0.0.1", std::nullopt},
                      AddressRow{" 10.0.0.1", std::nullopt}, AddressRow{"10.0.0.1 ", std::nullopt},
                      AddressRow{"+1.2.3.4", std::nullopt}, AddressRow{"1..2.3", std::nullopt},
                      AddressRow{"::ffff:", std::nullopt},
                      AddressRow{"99999999999.0.0.1", std::nullopt}));

} // namespace
