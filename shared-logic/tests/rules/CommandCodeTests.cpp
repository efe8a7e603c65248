/*
 * Pins the numbers that CommandCode derives from command names. The first test compares known
 * names with literal codes, so a change to the algorithm shows up as a named mismatch; the second
 * covers the empty name, the width of a character and names outside ASCII.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/rules/CommandCode.h"

namespace fox::shared {
namespace {

TEST(CommandCodeTest, CodesOfTheCommandRecords) {
    const std::pair<std::string_view, int32_t> cases[] = {
        {"AccountInfoModule_SetUsername", -28088123},
        {"ChallengesModule_AddProgress", 1788505945},
        {"ContractModule_CancelContract", 478926476},
        {"ContractModule_HardRefreshContracts", -2014883370},
        {"ContractModule_StartContract", -163965791},
        {"ContractModule_TakeContractReward", 1372327797},
        {"ContractModule_UnlockSlot", 128192221},
        {"PromoModule_UsePromo", -1040763236},
        {"RandomModule_Random", 1414486400},
        {"SignalsRouterModule_ProcessSignal", 36421198},
        {"TutorialModule_CompleteCurrentTutorial", 331776524},
        {"TutorialModule_StartNextTutorial", 952927155},
    };
    // The name is streamed into the failure, since two differing numbers would not tell which
    // command broke.
    for (const auto& [name, code] : cases) EXPECT_EQ(CommandCode::CodeByName(name), code) << name;
}

TEST(CommandCodeTest, EmptyNameAndCharactersBeyondAscii) {
    EXPECT_EQ(CommandCode::CodeByName(""), 0);
    // Two bytes per character: the UTF-8 form of the same text would give another code.
    EXPECT_EQ(static_cast<uint32_t>(CommandCode::CodeByName("abc")), 0xAD957AB0u);
    // The names differ by a trailing space alone, which must still change the code.
    EXPECT_NE(CommandCode::CodeByName("\xC3\xA9"), CommandCode::CodeByName("\xC3\xA9 "));
}

}  // namespace
}  // namespace fox::shared
