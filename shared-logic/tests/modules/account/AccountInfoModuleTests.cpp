/*
 * Checks how a player's name and avatar come about and change: the nickname generated with the
 * default state, names set by command, the avatar set by signal, and the trimming of long names.
 * Tests build an engine over a new or prepared profile, send commands through it and read the
 * account module back. Generated names depend on the random module, so tests that expect a certain
 * name fix the seed or leave one word of each kind to draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/modules/random/RandomModuleState.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/tests/modules/ModuleDefs.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

using Reasons = AccountInfoModuleState::ReasonSet;

// Puts a serialised random state into the profile before the engine loads it, so the generator
// starts from this seed and not from one derived from the player id. Modules without an entry
// still make their defaults, which is when the nickname is drawn.
std::shared_ptr<S::UserProfile> ProfileWithSeed(int32_t seed) {
    auto profile = test::RulesTestEngine::NewProfile();
    auto state = std::make_shared<RandomModuleState>();
    state->RandomSeed = seed;
    (*profile->ModulesDict)["RandomModule"] = Serializer::Serialize(state);
    return profile;
}

void SetUsername(test::RulesTestEngine& rules, rt::Nullable<std::string> name, NicknameChangedReason reason) {
    auto record = std::make_shared<S::AccountInfoModule_SetUsername>();
    record->username = std::move(name);
    record->reason = reason;
    rules.Run(record);
}

TEST(AccountInfoModuleTest, ANewProfileGetsAnAdjectiveAndANounInTitleForm) {
    // Empty words are left out of the draw: one adjective and one noun remain.
    test::RulesTestEngine rules(test::RulesTestEngine::NewProfile(),
                                test::ModuleDefs().Nickname("", "fox").Nickname("brave", "").Build());
    auto module = rules.engine.GetModule<AccountInfoModule>();
    EXPECT_EQ(module->Username(), "BraveFox");
    EXPECT_EQ(module->AvatarId(), 0);
    EXPECT_EQ(*module->NicknameChangedReasons(), Reasons{NicknameChangedReason::Generated});
}

// The odd letter case in the table shows the title form being applied: "BRAVE" comes out as
// "Brave". Each word costs one draw, multiplied by the number of words of its kind and cut down.
TEST(AccountInfoModuleTest, TheNicknameIsDrawnFromTheRulesGeneratorAdjectiveFirst) {
    // From seed 0 the generator gives 0.2113... then 0.7094...: of four adjectives the first
    // (0.21 * 4 = 0.84), of four nouns the third (0.71 * 4 = 2.84).
    auto defs = test::ModuleDefs()
                    .Nickname("BRAVE", "fox")
                    .Nickname("silent", "bAdGeR")
                    .Nickname("rapid", "falcon")
                    .Nickname("lucky", "otter")
                    .Build();
    test::RulesTestEngine rules(ProfileWithSeed(0), defs);
    EXPECT_EQ(rules.engine.GetModule<AccountInfoModule>()->Username(), "BraveFalcon");
    // Two draws were made while the defaults were made, after the seed was read.
    EXPECT_EQ(std::dynamic_pointer_cast<RandomModuleState>(rules.engine.GetModule<RandomModule>()->RawState())
                  ->RandomSeed,
              165494);
    // Generating again goes on with the sequence.
    EXPECT_EQ(rules.engine.GetModule<AccountInfoModule>()->GenerateNickname(), "RapidFalcon");
}

// Seed 165494 is two steps from 0, as with a full table, so whatever draws next sees the same
// sequence with or without nicknames.
TEST(AccountInfoModuleTest, WithoutANicknameTableTheDrawsStillHappenAndTheNameIsEmpty) {
    test::RulesTestEngine rules(ProfileWithSeed(0));
    EXPECT_EQ(rules.engine.GetModule<AccountInfoModule>()->Username(), "");
    EXPECT_EQ(std::dynamic_pointer_cast<RandomModuleState>(rules.engine.GetModule<RandomModule>()->RawState())
                  ->RandomSeed,
              165494);
}

TEST(AccountInfoModuleTest, SetUsernameStoresANameThatPassesBothChecksAsReceived) {
    struct Case {
        rt::Nullable<std::string> name;
        bool stored;
    };
    // The length that counts is that of the trimmed name, in characters: "  ab  " is too short,
    // while " abc " passes and is kept with its spaces. The apostrophe fails a name that is long
    // enough. Twenty letters still pass here, although TrimName cuts at twelve.
    const std::vector<Case> cases{
        {"ab", false},
        {"  ab  ", false},
        {"abc", true},
        {" abc ", true},
        {"o'neil", false},
        {"", false},
        {nullptr, false},
        {"     ", false},
        {"ABCDEFGHIJKLMNOPQRST", true},
        {"\xc3\xa9\xc3\xa9", false},  // two characters in four bytes
        {"\xc3\xa9\xc3\xa9\xc3\xa9", true},
    };
    for (const Case& c : cases) {
        // A new engine per case, so the reasons start again from Generated and a name stored by
        // one case can't show up in the next.
        test::RulesTestEngine rules;
        SetUsername(rules, c.name, NicknameChangedReason::User);
        auto module = rules.engine.GetModule<AccountInfoModule>();
        // A refused name is no failed command: it is processed and numbered, and leaves name and
        // reasons as they were.
        EXPECT_EQ(rules.engine.CommandSerialNumber(), 1);
        if (c.stored) {
            EXPECT_EQ(module->Username(), c.name) << *c.name;
            EXPECT_EQ(*module->NicknameChangedReasons(),
                      (Reasons{NicknameChangedReason::Generated, NicknameChangedReason::User}));
        } else {
            EXPECT_EQ(module->Username(), "") << c.name.ValueOr("null");
            EXPECT_EQ(*module->NicknameChangedReasons(), Reasons{NicknameChangedReason::Generated});
        }
    }
}

TEST(AccountInfoModuleTest, AStoredStateWithoutReasonsGetsASetOnTheFirstChange) {
    auto profile = test::RulesTestEngine::NewProfile();
    auto state = std::make_shared<AccountInfoModuleState>();
    state->Username = "Old";
    // An unrelated field, set to show that a name change leaves the rest of the stored state
    // alone.
    state->IAPCount = 4;
    (*profile->ModulesDict)["AccountInfoModule"] = Serializer::Serialize(state);
    test::RulesTestEngine rules(profile);
    SetUsername(rules, "Social Name", NicknameChangedReason::Social);
    SetUsername(rules, "Again", NicknameChangedReason::Social);
    auto module = rules.engine.GetModule<AccountInfoModule>();
    EXPECT_EQ(module->Username(), "Again");
    // Generated is absent because a stored state was loaded and no default made. Two changes for
    // the same reason leave one entry, as this is a set.
    EXPECT_EQ(*module->NicknameChangedReasons(), Reasons{NicknameChangedReason::Social});
    EXPECT_EQ(std::dynamic_pointer_cast<AccountInfoModuleState>(module->RawState())->IAPCount, 4);
}

TEST(AccountInfoModuleTest, TheAvatarSignalSetsTheAvatarAndIsLogged) {
    test::RulesTestEngine rules;
    // No Deliver is needed: the avatar and the log entry are there as soon as the command has been
    // processed.
    rules.ProcessSignal(std::make_shared<SetAvatarIdSharedLogicSignal>(7));
    EXPECT_EQ(rules.engine.GetModule<AccountInfoModule>()->AvatarId(), 7);
    EXPECT_EQ(rules.log, std::vector<std::string>{"Set avatar 7"});
}

TEST(AccountInfoModuleTest, TrimNameCutsLongNamesToTwelveCharacters) {
    EXPECT_EQ(AccountInfoModule::TrimName("ABCDEFGHIJKL"), "ABCDEFGHIJKL");
    EXPECT_EQ(AccountInfoModule::TrimName("ABCDEFGHIJKLM"), "ABCDEFGHIJKL");
    EXPECT_EQ(AccountInfoModule::TrimName(""), "");
    // Characters, not bytes: twelve two-byte letters stay whole.
    std::string letters;
    for (int i = 0; i < 13; ++i) letters += "\xc3\xa9";
    // Thirteen letters take 26 bytes; twelve of them are the first 24. Cutting at twelve bytes
    // would leave six letters.
    EXPECT_EQ(AccountInfoModule::TrimName(letters), letters.substr(0, 24));
}

}  // namespace
}  // namespace fox::shared
