/*
 * Checks the table of localization keys: each entry has a unique name and a text that isn't empty,
 * and repeated calls return the same string object. Addresses are compared as well as texts,
 * because callers may hold on to the returned references.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/localization/LocalizationKeys.h"

namespace fox::core {
namespace {

TEST(LocalizationKeysTest, EveryPropertyGivesItsOneKeyOnEveryCall) {
    const auto& all = LocalizationKeys::All();
    // The exact size; adding or removing a key means changing this number too.
    ASSERT_EQ(all.size(), 115u);
    std::set<std::string_view> names;
    for (const auto& [name, key] : all) {
        // insert reports false in second when the name is already there, which exposes duplicates.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_FALSE(key->empty()) << name;
    }
    // The same object each time, not only the same text.
    EXPECT_EQ(&LocalizationKeys::MainMenuEquipButton(), &LocalizationKeys::MainMenuEquipButton());
    EXPECT_EQ(&LocalizationKeys::MainMenuEquipButton(), all.front().second);
    EXPECT_EQ(LocalizationKeys::MainMenuEquipButton(), "MainMenu/Arsenal/EquipButton");
    // The path need not echo the property name, so the literal text is what counts.
    EXPECT_EQ(LocalizationKeys::ItemGroupRVG(), "Common/ItemGroup/Handle");
    EXPECT_EQ(LocalizationKeys::PromocodeErrorExist(), "Promocode/Errror/NotExist");
    EXPECT_EQ(*all.back().second, "Notification/InGameSettings/Button/Proceed");
    EXPECT_EQ(all.back().first, "InGameProceed");
}

TEST(LocalizationKeysTest, AnAchievementKeyIsMadeOnceAndKept) {
    const std::string& first = LocalizationKeys::GetAchievementKey("HeadShot");
    EXPECT_EQ(first, "Common/Achievement/HeadShot");
    // A separate string with equal text finds the same entry, so the lookup goes by content and
    // not by address.
    EXPECT_EQ(&LocalizationKeys::GetAchievementKey(std::string("HeadShot")), &first);
    EXPECT_EQ(LocalizationKeys::GetAchievementKey("Sniper"), "Common/Achievement/Sniper");
    // Another key was added in between; the earlier reference must survive that growth.
    EXPECT_EQ(&LocalizationKeys::GetAchievementKey("HeadShot"), &first);
}

}  // namespace
}  // namespace fox::core
