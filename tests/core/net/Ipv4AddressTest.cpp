// Addresses as the operator types them in the network settings and the allow list.

#include "net/socket/Ipv4Address.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quelvo::net;

namespace {

struct AddressRow {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> dotted;
    std::optional<std::uint32_t> mapped;
};

class AddressText : public ::testing::TestWithParam<AddressRow> {};

TEST_P(AddressText, ReadsAsTheSystemReadsIt) {
    EXPECT_EQ(ParseIpv4(GetParam().text), GetParam().dotted);
    EXPECT_EQ(ParseMappedIpv4(GetParam().text), GetParam().mapped);
    if (GetParam().dotted) {
        EXPECT_EQ(Ipv4Text(*GetParam().dotted), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressText,
    ::testing::Values(AddressRow{"Loopback", "127.0.0.1", 0x7f000001, std::nullopt},
                      AddressRow{"Any", "0.0.0.0", 0, std::nullopt},
                      AddressRow{"Broadcast", "255.255.255.255", 0xffffffff, std::nullopt},
                      AddressRow{"Documentation", "192.0.2.7", 0xc0000207, std::nullopt},
                      AddressRow{"OctetTooLarge", "256.0.0.1", std::nullopt, std::nullopt},
                      AddressRow{"LeadingZero", "01.2.3.4", std::nullopt, std::nullopt},
                      AddressRow{"ThreeParts", "1.2.3", std::nullopt, std::nullopt},
                      AddressRow{"FiveParts", "1.2.3.4.5", std::nullopt, std::nullopt},
                      AddressRow{"TrailingBlank", "1.2.3.4 ", std::nullopt, std::nullopt},
                      AddressRow{"LeadingBlank", " 1.2.3.4", std::nullopt, std::nullopt},
                      AddressRow{"EmptyPart", "1..2.3", std::nullopt, std::nullopt},
                      AddressRow{"FourDigits", "1.2.3.0004", std::nullopt, std::nullopt},
                      AddressRow{"Negative", "1.2.3.-4", std::nullopt, std::nullopt},
                      AddressRow{"Empty", "", std::nullopt, std::nullopt},
                      AddressRow{"HostName", "localhost", std::nullopt, std::nullopt},
                      AddressRow{"Ipv6Loopback", "::1", std::nullopt, std::nullopt},
                      AddressRow{"Mapped", "::ffff:192.0.2.7", std::nullopt, 0xc0000207},
                      AddressRow{"MappedInHex", "::FFFF:c000:0207", std::nullopt, 0xc0000207},
                      AddressRow{"MappedInFull", "0:0:0:0:0:ffff:127.0.0.1", std::nullopt,
                                 0x7f000001},
                      AddressRow{"NotMapped", "::fffe:192.0.2.7", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Loopback, IsTheWholeOneTwentySeven) {
    EXPECT_TRUE(IsLoopback(0x7f000001));
    EXPECT_TRUE(IsLoopback(0x7fffffff));
    EXPECT_FALSE(IsLoopback(0x80000000));
    EXPECT_FALSE(IsLoopback(0x00000000));
}

struct EndpointRow {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> address;
    std::uint16_t port;
};

class EndpointText : public ::testing::TestWithParam<EndpointRow> {};

TEST_P(EndpointText, IsAnAddressAndAPort) {
    const auto endpoint = ParseIpv4Endpoint(GetParam().text);
    ASSERT_EQ(endpoint.has_value(), GetParam().address.has_value());
    if (endpoint) {
        EXPECT_EQ(endpoint->address, *GetParam().address);
        EXPECT_EQ(endpoint->port, GetParam().port);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndpointText,
    ::testing::Values(EndpointRow{"Heading", "127.0.0.1:13010", 0x7f000001, 13010},
                      EndpointRow{"LastPort", "192.0.2.7:65535", 0xc0000207, 65535},
                      EndpointRow{"PortZero", "127.0.0.1:0", std::nullopt, 0},
                      EndpointRow{"PortTooLarge", "127.0.0.1:65536", std::nullopt, 0},
                      EndpointRow{"NoPort", "127.0.0.1", std::nullopt, 0},
                      EndpointRow{"EmptyPort", "127.0.0.1:", std::nullopt, 0},
                      EndpointRow{"SignedPort", "127.0.0.1:+80", std::nullopt, 0},
                      EndpointRow{"PortWithBlank", "127.0.0.1:80 ", std::nullopt, 0},
                      EndpointRow{"HostName", "localhost:13010", std::nullopt, 0},
                      EndpointRow{"Empty", "", std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListedClient, IsDottedOrMappedInTheAllowList) {
    const std::vector<std::string> allow{"192.0.2.7", "::ffff:10.0.0.1", "host"};
    EXPECT_TRUE(IsListedClient(allow, 0xc0000207));
    EXPECT_TRUE(IsListedClient(allow, 0x0a000001));
    EXPECT_FALSE(IsListedClient(allow, 0x0a000002));
    EXPECT_FALSE(IsListedClient({}, 0x7f000001));
}

} // namespace
