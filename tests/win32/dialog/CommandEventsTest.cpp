#include "win32/dialog/CommandEvents.h"

#include <array>
#include <gtest/gtest.h>
#include <windows.h>

namespace quelvo::win32 {
namespace {

using dialog::ControlKind;

constexpr auto controls = std::to_array<dialog::Control>({
    {1, ControlKind::defaultButton, text::TextId::dialogOk, {}},
    {2, ControlKind::pushButton, text::TextId::dialogCancel, {}},
    {10, ControlKind::edit, text::TextId::none, {}},
    {11, ControlKind::numberEdit, text::TextId::none, {}},
    {12, ControlKind::checkBox, text::TextId::none, {}},
    {13, ControlKind::radio, text::TextId::none, {}},
    {14, ControlKind::comboBox, text::TextId::none, {}},
    {15, ControlKind::listBox, text::TextId::none, {}},
    {16, ControlKind::pushButton, text::TextId::none, {}},
    {17, ControlKind::readOnlyEdit, text::TextId::none, {}},
    {18, ControlKind::leftText, text::TextId::none, {}},
});
constexpr dialog::Template form{text::TextId::networkTitle, {0, 0, 100, 100}, controls};

struct EventCase {
    int id;
    int notification;
    ControlEvent event;
};

class EventOfTest : public testing::TestWithParam<EventCase> {};

TEST_P(EventOfTest, ACommandIsANewValueOrAPressByItsControlsKind) {
    EXPECT_EQ(EventOf(form, GetParam().id, GetParam().notification), GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventOfTest,
                         testing::Values(EventCase{10, EN_CHANGE, ControlEvent::changed},
                                         EventCase{10, EN_SETFOCUS, ControlEvent::none},
                                         EventCase{11, EN_CHANGE, ControlEvent::changed},
                                         EventCase{12, BN_CLICKED, ControlEvent::changed},
                                         EventCase{13, BN_CLICKED, ControlEvent::changed},
                                         EventCase{14, CBN_SELCHANGE, ControlEvent::changed},
                                         EventCase{14, CBN_DROPDOWN, ControlEvent::none},
                                         EventCase{15, LBN_SELCHANGE, ControlEvent::changed},
                                         EventCase{16, BN_CLICKED, ControlEvent::clicked},
                                         EventCase{1, BN_CLICKED, ControlEvent::none},
                                         EventCase{2, BN_CLICKED, ControlEvent::none},
                                         EventCase{17, EN_CHANGE, ControlEvent::changed},
                                         EventCase{18, 0, ControlEvent::none},
                                         EventCase{99, BN_CLICKED, ControlEvent::none}));

} // namespace
} // namespace quelvo::win32
