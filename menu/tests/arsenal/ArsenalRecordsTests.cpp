/*
 * Checks the value types and views behind the arsenal screen: which weapon slots are open at an
 * item level, rarity text keys, override lookups, preview defaults, the equip panel's drivers and
 * the arsenal signals. Most tests build their subject straight from literals. The rifle test reads
 * its slot steps from the shared sample definitions instead, so it also depends on that data. The
 * panel test needs the engine fixture because it works on real scene objects.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/RarityMap.h"
#include "menu/arsenal/screen/SlotGroupDatasList.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {
namespace {

using shared::protocol::LevelData;
using shared::protocol::SlotGroupType;
using enum shared::protocol::SlotGroupType;

// Builds an expected slot state. The fourth field is true in every expectation here and the fifth
// repeats the locked flag, so State(Barrel, true, 2) stands for {Barrel, true, 2, true, true}.
SlotStateData State(SlotGroupType type, bool locked, std::int32_t lockLevel) {
    return {type, locked, lockLevel, true, locked};
}

// A slot's lock level is one more than the last step that lacks it, or 0 when no step lacks it.
// The slot is locked while the item level is below that number.
TEST(SlotGroupDatasListTest, ASlotIsOpenFromTheLevelAfterTheLastStepWithoutIt) {
    struct Case {
        const char* name;
        std::vector<SlotGroupData> steps;
        std::int32_t level;
        std::vector<SlotStateData> states;
    };
    // In the last two rows Barrel is listed at step 1, missing at step 2 and back at step 3. The
    // last step without it is 2, so its lock level is 3, and it is locked even at level 1, where
    // step 1 does list it.
    const std::vector<Case> cases{
        {"offered at every step", {{1, {Scope}}, {2, {Scope}}}, 1, {State(Scope, false, 0)}},
        {"a later slot at level 1",
         {{1, {Scope}}, {2, {Scope, Barrel}}, {3, {Scope, Barrel}}},
         1,
         {State(Scope, false, 0), State(Barrel, true, 2)}},
        {"a later slot at its level",
         {{1, {Scope}}, {2, {Scope, Barrel}}, {3, {Scope, Barrel}}},
         2,
         {State(Scope, false, 0), State(Barrel, false, 2)}},
        {"a slot that leaves and comes back counts from its return, level 1",
         {{1, {Scope, Barrel}}, {2, {Scope}}, {3, {Scope, Barrel}}},
         1,
         {State(Scope, false, 0), State(Barrel, true, 3)}},
        {"a slot that leaves and comes back counts from its return, level 2",
         {{1, {Scope, Barrel}}, {2, {Scope}}, {3, {Scope, Barrel}}},
         2,
         {State(Scope, false, 0), State(Barrel, true, 3)}},
    };
    for (const Case& c : cases) {
        // Each row gets a list of its own, so a result kept for one row's level cannot answer for
        // the next row.
        SlotGroupDatasList list(c.steps);
        EXPECT_EQ(list.GetSlotsStatesForLevel(LevelData(c.level)), c.states) << c.name;
    }
}

// The rifle's slot steps as the sample game defines them, at item level 1.
TEST(SlotGroupDatasListTest, TheSampleRifleAtLevelOneHasItsScopeOpenAndTheLaterSlotsLocked) {
    const std::map<std::string, SlotGroupType> names{
        {"Scope", Scope}, {"Barrel", Barrel}, {"Magazine", Magazine}};
    std::vector<SlotGroupData> steps;
    for (const auto& def : *shared::test::SampleDefinitions()->ItemSlotDefs) {
        const std::string id = def->Id.ValueOr(std::string());
        // Searching backwards from position 0 can match only at the start of the id, so this is a
        // prefix test. The prefix is nine characters long, and cutting it off turns RIFLE_AR_2
        // into step 2.
        if (id.rfind("RIFLE_AR_", 0) != 0) continue;
        SlotGroupData step{std::stoi(id.substr(9)), {}};
        // A slot group name outside the three in the map makes at() throw, so new sample data
        // fails the test here instead of being dropped from the steps.
        for (const std::string& name : def->SlotGroupsArray) step.SlotGroupTypes.push_back(names.at(name));
        steps.push_back(step);
    }
    ASSERT_GE(steps.size(), 3u);
    SlotGroupDatasList list(steps);
    // Held as a reference, since the address checks below compare the returned objects themselves
    // and not their contents.
    const auto& states = list.GetSlotsStatesForLevel(LevelData(1));
    EXPECT_EQ(states, (std::vector<SlotStateData>{State(Scope, false, 0), State(Barrel, true, 2),
                                                  State(Magazine, true, 3)}));
    // The same list object, also for another level record of that level.
    LevelData again(1);
    EXPECT_EQ(&list.GetSlotsStatesForLevel(again), &states);
    // Another level must have an object of its own. With one buffer reused for all levels, a
    // reference held for level 1 would change under its holder.
    EXPECT_NE(&list.GetSlotsStatesForLevel(LevelData(2)), &states);
}

// 0 and 6 are the nearest values outside the range, so both ends are covered. Such input must be
// answered without an error.
TEST(RarityMapTest, RaritiesOneToFiveNameTheirKeysAndOthersNone) {
    EXPECT_EQ(RarityMap::GetText(1), "Common/Rarity/Common");
    EXPECT_EQ(RarityMap::GetText(3), "Common/Rarity/Rare");
    EXPECT_EQ(RarityMap::GetText(5), "Common/Rarity/Legendary");
    EXPECT_EQ(RarityMap::GetText(0), "");
    EXPECT_EQ(RarityMap::GetText(6), "");
}

// Item overrides match on the whole name: RIFLE skips the earlier RIFLE_AR entry, and RIFLE_A
// finds nothing. A group override matches when the entry's name is a prefix of the group asked
// for, and the first match in list order is taken. The order of GroupsOverrides therefore matters:
// a general entry placed first hides the more specific ones behind it.
TEST(ArsenalSettingsTest, OverridesMatchNamesExactlyAndGroupsByTheFirstPrefixInTheList) {
    auto named = [](const char* name) {
        ArsenalOverrideData data;
        data.Name = name;
        return data;
    };
    ArsenalOverrideSettings settings;
    settings.Overrides = {named("RIFLE_AR"), named("RIFLE")};
    settings.GroupsOverrides = {named("Weapon"), named("Weapon/Primary/Rifle")};
    // Only the first entry gets this scale, so reading 2 back shows that the whole record of that
    // entry is returned.
    settings.GroupsOverrides[0].Scale = 2;
    EXPECT_EQ(settings.TryGetOverrideBy("RIFLE")->Name, "RIFLE");
    EXPECT_FALSE(settings.TryGetOverrideBy("RIFLE_A"));
    const auto group = settings.TryGetGroupOverrideBy("Weapon/Primary/Rifle");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Name, "Weapon") << "the earlier entry wins over the more specific one";
    EXPECT_EQ(group->Scale, 2);
    EXPECT_FALSE(settings.TryGetGroupOverrideBy("Equipment/Helmet"));
    // The prefix rule runs one way only. "Weap" is the beginning of the entry "Weapon", but the
    // entry is not the beginning of "Weap".
    EXPECT_FALSE(settings.TryGetGroupOverrideBy("Weap"));
}

// Pins the values a settings object has straight after construction; a default changed there has
// to be changed here too.
TEST(ArsenalSettingsTest, ANewPreviewAssetHoldsItsDefaults) {
    ArsenalPreviewSettings settings;
    EXPECT_EQ(settings.WeaponUpgradeErrorNotificationDelay, 2);
    EXPECT_EQ(settings.UpgradeProcessClampAngleCW, 30);
    EXPECT_EQ(settings.UpgradeProcessSmoothingAngleCCW, 10);
    EXPECT_FLOAT_EQ(settings.UpgradeProcessShiftTime, 0.7f);
    EXPECT_EQ(settings.Ease, engine::Ease::Linear);
    EXPECT_EQ(settings.DelayBeforeRefresh, 5);
    EXPECT_FLOAT_EQ(settings.StopThreshold, 0.25f);
    EXPECT_EQ(settings.UpgradePreviewAngle, 118);
    EXPECT_EQ(settings.ReferenceSize().x, 1);
    EXPECT_EQ(settings.SizeFactors().y, 1);
    EXPECT_EQ(settings.UpgradeRotation(), engine::Quaternion::Euler(0, 0, 0));
    EXPECT_EQ(std::string(ArsenalPreviewSettings::ResourcePath), "Config/ArsenalPreviewSettings");
}

// Builds the panel's objects and puts them into the view's fields by hand. Each test starts with
// an active upgrade panel that has no LayoutElement. The raw pointers are there for access; the
// fixture deletes nothing through them.
class EquipPanelViewTest : public core::testing::CoreEngineTest {
protected:
    EquipPanelViewTest() {
        auto* root = engine::GameObject::Create("EquipItemPanel");
        view_ = root->AddComponent<EquipItemPanelInterpolatorView>();
        left_ = engine::GameObject::Create("Left", root->transform())
                    ->AddComponent<ui::UIDampingInterpolatorDriver>();
        bottom_ = engine::GameObject::Create("Bottom", root->transform())
                      ->AddComponent<ui::UIDampingInterpolatorDriver>();
        upgrade_ = engine::GameObject::Create("Upgrade", root->transform());
        view_->_LeftPanelDriver = engine::Ref<ui::UIInterpolatorDriver>(left_);
        view_->_BottomPanelDriver = engine::Ref<ui::UIInterpolatorDriver>(bottom_);
        view_->_UpgradePanel = engine::Ref<engine::GameObject>(upgrade_);
    }
    EquipItemPanelInterpolatorView* view_ = nullptr;
    ui::UIInterpolatorDriver* left_ = nullptr;
    ui::UIInterpolatorDriver* bottom_ = nullptr;
    engine::GameObject* upgrade_ = nullptr;
};

TEST_F(EquipPanelViewTest, TheBottomPanelMovesOnlyWhileTheUpgradePanelTakesPartInTheLayout) {
    // With the upgrade panel taking part, both drivers take the target. This also leaves the
    // bottom driver at 1, a value the later steps can show to be untouched.
    view_->SetTargetFraction(1);
    EXPECT_EQ(left_->TargetFraction(), 1);
    EXPECT_EQ(bottom_->TargetFraction(), 1);

    upgrade_->SetActive(false);
    // The target differs from the previous one so that a skipped driver can be seen: left goes to
    // 0 while bottom stays at 1.
    view_->SetTargetFraction(0);
    EXPECT_EQ(left_->TargetFraction(), 0);
    EXPECT_EQ(bottom_->TargetFraction(), 1) << "the upgrade panel is inactive";

    // The panel is made active again so that the ignoreLayout flag alone holds the bottom driver
    // back. Otherwise the last check would pass for the earlier reason.
    upgrade_->SetActive(true);
    upgrade_->AddComponent<engine::LayoutElement>()->set_ignoreLayout(true);
    view_->SetTargetFraction(0);
    EXPECT_EQ(bottom_->TargetFraction(), 1) << "the upgrade panel ignores the layout";
}

TEST(ArsenalSignalsTest, ABuyRequestReachesItsHandlerAsSentAndNotificationsNameTheirPopUp) {
    core::SignalBus bus;
    bool seenIgnore = false;
    bus.Subscribe<ui::TryBuyItemSignal>(
        [&](const std::shared_ptr<ui::TryBuyItemSignal>& s) { seenIgnore = s->IgnoreConfirm; }, &bus);
    // The flag is checked right after this call, so the handler has to run inside FireSignal, with
    // no frame in between. seenIgnore starts false and only the handler writes it.
    bus.FireSignal(std::make_shared<ui::TryBuyItemSignal>("CURRENCY_HARD", 10, nullptr, 1, nullptr, true));
    EXPECT_TRUE(seenIgnore);

    using backend::GlobalNotificationId;
    EXPECT_EQ(ui::LockedByItemLevelSignal(2).NotificationId(), GlobalNotificationId::UpgradeWeaponForUnlock);
    // Levels 2 and 5 share one id: the level is carried by the signal but does not choose the
    // notification.
    EXPECT_EQ(ui::LockedByItemLevelSignal(5).NotificationId(), GlobalNotificationId::UpgradeWeaponForUnlock);
    EXPECT_EQ(ui::ItemEquipNotificationSignal().NotificationId(), GlobalNotificationId::ItemEquip);
    // Compared by number, so a shift in the enum's values would show up here.
    EXPECT_EQ(static_cast<int>(ui::TryQuitApplicationSignal().NotificationId()), 13);

    // Each signal reaches the visitor's overload of its own type.
    struct Visitor : ui::NotificationVisitorBase {
        std::vector<std::string> seen;
        void Visit(const ui::LockedByItemLevelSignal& s, const Content&) override {
            seen.push_back("level " + std::to_string(s.LockLevel));
        }
        void Visit(const ui::ItemEquipNotificationSignal&, const Content&) override {
            seen.push_back("equip");
        }
    } visitor;
    const std::vector<std::shared_ptr<ui::INotificationSignal>> signals{
        std::make_shared<ui::ItemEquipNotificationSignal>(),
        std::make_shared<ui::ItemUnEquipNotificationSignal>(),
        std::make_shared<ui::LockedByItemLevelSignal>(3)};
    for (const auto& signal : signals) signal->Accept(visitor, nullptr);
    // Three signals go in and two entries come out. The visitor has no override for the un-equip
    // signal, so that one ends in the base class and records nothing. The entries keep the order
    // of the list.
    EXPECT_EQ(visitor.seen, (std::vector<std::string>{"equip", "level 3"}));
}

}  // namespace
}  // namespace fox::menu
