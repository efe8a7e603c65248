/*
 * Checks that the table of action parameter names agrees with the engine's own hash function and
 * with the strings in AnimatorParametersNames.
 */
#include <gtest/gtest.h>

#include "battle/animation/AnimatorParametersHashes.h"
#include "battle/animation/AnimatorParametersNames.h"
#include "engine/animation/Animator.h"

namespace fox::battle {
namespace {

TEST(AnimatorParameters, TheHashTableHoldsTheActionNamesButNotTheLookOnes) {
    const AnimatorParametersHashes hashes;
    // Adding or dropping a table entry changes this count, so both must be changed together.
    EXPECT_EQ(hashes.Hashes.size(), 41u);
    for (const char* name :
         {"Input", "Gun_Shoot", "EquipItem", "Knife_Activate", "run", "MenuIdleActive", "Drop"}) {
        // Fatal on purpose, because the next line looks the name up with at().
        ASSERT_TRUE(hashes.Hashes.ContainsKey(name)) << name;
        EXPECT_EQ(hashes.Hashes.at(name), engine::Animator::StringToHash(name)) << name;
    }
    EXPECT_FALSE(hashes.Hashes.ContainsKey("RotationXInput"));
    EXPECT_FALSE(hashes.Hashes.ContainsKey("RotationVertical"));

    // Every action name is in the table under its own hash.
    const AnimatorParametersNames names;
    for (const std::string* name : {&names.GunShoot, &names.Remove, &names.Melee_Activate, &names.Run,
                                    &names.MoveSetId, &names.ClipIsFull, &names.ReloadId})
        EXPECT_TRUE(hashes.Hashes.ContainsKey(*name)) << *name;
    // These two fields hold strings that differ from their own names.
    EXPECT_EQ(names.Remove, "EquipItem");
    EXPECT_EQ(names.Melee_Activate, "Knife_Activate");
}

}  // namespace
}  // namespace fox::battle
