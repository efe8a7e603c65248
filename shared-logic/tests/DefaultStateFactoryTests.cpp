/*
 * Checks what a new player profile contains before any module has run: the player's id as bytes, a
 * state version and an empty module dictionary. The finished profile is then handed to the engine,
 * which must read the same player back from it.
 */
#include <gtest/gtest.h>

#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::shared {
namespace {

class VersionedFactory : public game::DefaultStateFactory {
public:
    std::int32_t StateVersion() override { return 7; }
};

TEST(DefaultStateFactoryTest, ANewProfileHoldsThePlayerAndTheVersionAndNoModuleState) {
    const rt::Guid player = rt::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups of the Guid are stored with their bytes reversed, so 00112233 becomes
    // 33 22 11 00; the last eight bytes keep the order of the text.
    const rt::Bytes id{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                       0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    auto profile = game::DefaultStateFactory().MakeDefaultState(player);
    EXPECT_EQ(*profile->UserId, id);
    EXPECT_EQ(profile->Version, 0);
    EXPECT_TRUE(profile->ModulesDict->empty());
    // The version comes from the virtual StateVersion, so an override is enough to change it.
    EXPECT_EQ(VersionedFactory().MakeDefaultState(player)->Version, 7);
    auto plain = DefaultState::CreateDefaultState(Definitions(), player);
    EXPECT_EQ(*plain->UserId, id);
    EXPECT_EQ(plain->Version, 0);
    // The engine gives every module its default over it.
    SharedLogicCore engine(profile, std::make_shared<Definitions>());
    EXPECT_EQ(engine.PlayerId(), player);
}

}  // namespace
}  // namespace fox::shared
