/*
 * Checks the exact bytes of settings, developer options and offer records, and how they read when
 * elements are missing. The records go through MessagePackSerializer as arrays, so field order and
 * count decide the result. The first test also sets a static hook that supplies a default while a
 * settings object is being constructed, and clears it again so that later objects do not see it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/records/DevModeConfigs.h"
#include "backend/records/OfferLocalInfoContainer.h"
#include "core/settings/GameSettingsState.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::backend {
namespace {

using platform::MessagePackSerializer;
using Bytes = std::vector<std::uint8_t>;

TEST(DeviceRecords, NewGameSettingsStateIsThirteenElements) {
    // The hook is called during construction, so it can be cleared before serializing: the
    // expected 0x02 is already stored in the object. It is static and shared by every settings
    // object, which is why it must not stay set.
    core::GameSettingsState::DefaultGraphicsLevel = [] { return 2; };
    auto state = std::make_shared<core::GameSettingsState>();
    core::GameSettingsState::DefaultGraphicsLevel = nullptr;
    // The header 0x9d means 13 elements. The level 2 comes first, and ca 3f 80 00 00 is the float
    // 1.0; the others are a zero and booleans.
    Bytes expected{0x9d, 0x02, 0x00, 0xc3, 0xc3, 0xc3, 0xca, 0x3f, 0x80,
                   0x00, 0x00, 0xc2, 0xc2, 0xc2, 0xc2, 0xc3, 0xc3, 0xc2};
    EXPECT_EQ(MessagePackSerializer::Serialize(state), expected);
    // Without a hook the level falls back to 0.
    EXPECT_EQ(std::make_shared<core::GameSettingsState>()->GraphicsLevel, 0);
}

// The array holds 3 and 1 only. Other fields become false or 0.0, although a new object writes
// several true values and 1.0.
TEST(DeviceRecords, ShortGameSettingsStateReadsMissingFieldsAsZero) {
    auto state = MessagePackSerializer::Deserialize<core::GameSettingsState>(Bytes{0x92, 0x03, 0x01});
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GraphicsLevel, 3);
    EXPECT_EQ(state->FPSLevel, 1);
    EXPECT_FALSE(state->MusicEnabled);
    EXPECT_FALSE(state->PurchaseConfirmation);
    EXPECT_EQ(state->Sensitivity, 0.0f);
}

TEST(DeviceRecords, DevModeConfigsKeepsNilStrings) {
    auto configs = std::make_shared<DevModeConfigs>();
    configs->DebugMode = 1;
    configs->Matchmaking = "mm";
    configs->GetDeviceInfo = 200;
    // Seven elements, with unset strings as nil. The 200 needs two bytes, cc c8, because
    // single-byte integers end at 127.
    Bytes expected{0x97, 0x01, 0x00, 0xc0, 0xa2, 'm', 'm', 0xc0, 0xc0, 0xcc, 0xc8};
    Bytes bytes = MessagePackSerializer::Serialize(configs);
    EXPECT_EQ(bytes, expected);
    auto back = MessagePackSerializer::Deserialize<DevModeConfigs>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->MapName.IsNull());
    EXPECT_EQ(back->Matchmaking, "mm");
    EXPECT_EQ(back->GetDeviceInfo, 200);
}

TEST(DeviceRecords, OfferLocalInfoIsFourElements) {
    auto container = std::make_shared<OfferLocalInfoContainer>();
    auto info = std::make_shared<OfferLocalInfo>();
    info->OfferId = "a";
    info->UniqueId = "1";
    // Emplace creates the list inside the container and returns it, ready for the first entry.
    container->OfferLocalInfos.Emplace().push_back(info);
    // The two 0x91 headers are the container and its list, each with one element; 0x94 opens the
    // offer, whose two unset numbers follow as zeros.
    Bytes expected{0x91, 0x91, 0x94, 0xa1, 'a', 0xa1, '1', 0x00, 0x00};
    Bytes bytes = MessagePackSerializer::Serialize(container);
    EXPECT_EQ(bytes, expected);
    auto back = MessagePackSerializer::Deserialize<OfferLocalInfoContainer>(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->OfferLocalInfos->size(), 1u);
    EXPECT_EQ((*back->OfferLocalInfos)[0]->UniqueId, "1");
}

TEST(DeviceRecords, OfferContainerWithoutElementZeroHasNoList) {
    auto back = MessagePackSerializer::Deserialize<OfferLocalInfoContainer>(Bytes{0x90});
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->OfferLocalInfos.IsNull());
    // A nil in place of the container gives a null pointer, whereas the empty array above gives an
    // object with a null list.
    EXPECT_EQ(MessagePackSerializer::Deserialize<OfferLocalInfoContainer>(Bytes{0xc0}), nullptr);
}

}  // namespace
}  // namespace fox::backend
