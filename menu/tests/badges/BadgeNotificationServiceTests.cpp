/*
 * Checks the new-item badges from signal to widget. A signal for a new item raises a count under a
 * path such as Arsenal/Primary/RIFLE_AR, and a widget is shown while the sum at or below its own
 * path is above zero. Clicking the item clears its count, and the unload of the menu scene writes
 * the counts to storage for the next start. The fixture keeps the storage in memory and apart from
 * the service, so a test can load the service again and find what was stored. The last test uses
 * the counting base alone, without fixture or widgets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "engine/scene/GameObject.h"
#include "menu/badges/BadgeNotificationService.h"
#include "menu/badges/BadgeSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/tests/MenuRulesTest.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/signals/MenuSignals.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu::testing {
namespace badge_service_tests {

using badges::BadgeNotificationService;
using Counts = std::map<std::string, std::int32_t>;

// Records in memory, as the device keeps them.
class BadgeMemoryStorage final : public rt::Object, public core::IStorage {
    FOX_INLINE_CLASS(BadgeMemoryStorage, "Tests.BadgeMemoryStorage", rt::Object, core::IStorage)
public:
    void ClearData(std::string_view name) override { records.erase(std::string(name)); }
    // The transparent comparison lets ReadBytes search with a string_view without building a
    // string first.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> records;

protected:
    // An absent record gives nullopt, which stays distinct from a record that was stored with no
    // bytes.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) override {
        const auto found = records.find(name);
        if (found == records.end()) return std::nullopt;
        return found->second;
    }
    void WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) override {
        records[std::string(name)].assign(bytes.begin(), bytes.end());
    }
    const char* StorageName() const override { return "BadgeMemoryStorage"; }
};

// The service over the sample game's default inventory.
class BadgeServiceTest : public MenuRulesTest {
protected:
    // Registered before any test body runs, so the storage is in the container by the time Load
    // creates the service.
    BadgeServiceTest() { container().RegisterInstance<core::IStorage>(storage); }
    ~BadgeServiceTest() override {
        // The widgets go first, while the service they show counts from is still loaded. The list
        // holds plain pointers, so their objects must be destroyed here by hand.
        for (auto* widget : widgets) engine::Object::DestroyImmediate(widget->gameObject());
        if (service) core::ServiceInitializationExtensions::UnregisterAndUnloadService(container(), service);
    }
    // A start of the run: a service before is gone.
    std::shared_ptr<BadgeNotificationService> Load() {
        // Only the service is replaced. The storage object stays, so a second Load in one test
        // acts as the next start with the records written before it.
        if (service) core::ServiceInitializationExtensions::UnregisterAndUnloadService(container(), service);
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<BadgeNotificationService>(
            container());
        return service;
    }
    ui::DefaultBadgeNotificationWidget* Widget(const std::string& path) {
        auto* widget = engine::GameObject::Create(path)->AddComponent<ui::DefaultBadgeNotificationWidget>();
        // The path is set before Initialize, so a widget made after the counts exist can start out
        // in the right state, as the stored-counts test expects of its card.
        widget->SetPath(path);
        widget->Initialize();
        widgets.push_back(widget);
        return widget;
    }
    static bool Shown(const ui::DefaultBadgeNotificationWidget* widget) {
        // Reads the object's own flag, which an inactive parent would not change.
        return widget->gameObject()->activeSelf();
    }
    std::shared_ptr<shared::protocol::Item> Item(const std::string& id) {
        return shared::inventory::FirstWithDefId(game->Items(), id);
    }
    // A null item or one without unlock data counts as locked, so Weapon(false) may also return a
    // weapon that has no such data.
    static bool Unlocked(const std::shared_ptr<shared::protocol::Item>& item) {
        auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
        return unlock && unlock->IsUnlocked;
    }
    // The first weapon of the slot in the given state.
    std::string Weapon(bool unlocked, const std::string& group = "Weapon/Ranged/Primary/") {
        for (const auto& item : game->Items().Items()) {
            if (!item) continue;
            const auto def = shared::inventory::GroupDefOf(*item);
            // The group ends in a slash, so the prefix matches whole segments only. When no weapon
            // fits, the result is an empty string, which the caller has to check before using it
            // as an id.
            if (def && shared::inventory::GroupOf(def.get()).starts_with(group) && Unlocked(item) == unlocked)
                return shared::inventory::DefIdOf(*item);
        }
        return {};
    }
    // Gives an empty map while nothing has been saved yet.
    Counts Stored() { return storage->LoadData<Counts>("ItemBadgeStartValue", Counts{}); }

    std::shared_ptr<BadgeMemoryStorage> storage = std::make_shared<BadgeMemoryStorage>();
    std::shared_ptr<BadgeNotificationService> service;
    std::vector<ui::DefaultBadgeNotificationWidget*> widgets;
};

TEST_F(BadgeServiceTest, ANewWeaponLightsItsCardItsSlotAndTheRootButNoOtherSlot) {
    Load();
    auto* root = Widget("Arsenal");
    auto* slot = Widget("Arsenal/Primary");
    auto* card = Widget("Arsenal/Primary/RIFLE_AR");
    auto* other = Widget("Arsenal/Secondary");
    EXPECT_FALSE(Shown(root) || Shown(slot) || Shown(card) || Shown(other));

    bus->FireSignal(NewItemForUnlockSignal{"RIFLE_AR"});
    EXPECT_TRUE(Shown(root));
    EXPECT_TRUE(Shown(slot));
    EXPECT_TRUE(Shown(card));
    EXPECT_FALSE(Shown(other));
    // One new item counts once at the root, although three widgets show it.
    EXPECT_EQ(service->CountFor("Arsenal"), 1);
}

TEST_F(BadgeServiceTest, TwoNewItemsOfOneSlotCountTwoAndAClickOnOneLeavesOne) {
    Load();
    auto* slot = Widget("Arsenal/Primary");
    auto* rifle = Widget("Arsenal/Primary/RIFLE_AR");
    bus->FireSignal(NewItemForUnlockSignal{"RIFLE_AR"});
    bus->FireSignal(NewItemForUnlockSignal{"SMG_VIPER"});
    // The slot adds up its items: one for the rifle and one for the SMG, the latter without any
    // widget of its own.
    EXPECT_EQ(service->CountForWidget(*slot), 2);

    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    EXPECT_EQ(service->CountForWidget(*slot), 1);
    EXPECT_TRUE(Shown(slot));
    EXPECT_FALSE(Shown(rifle));
    // A click on what has no badge, or on nothing, changes nothing.
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    bus->FireSignal(ui::WeaponClickSignal{nullptr});
    EXPECT_EQ(service->CountForWidget(*slot), 1);
}

TEST_F(BadgeServiceTest, AWidgetWithoutAPathIsHiddenWhenEnabledAndNeverCounted) {
    Load();
    // Raised before the widget exists, so there is already a count that an empty path could
    // wrongly match as a prefix of everything.
    bus->FireSignal(NewItemForUnlockSignal{"RIFLE_AR"});
    auto* widget = Widget("");
    // Enabling the object by hand would make it visible; the widget has to hide itself again in
    // response.
    widget->gameObject()->SetActive(true);
    EXPECT_FALSE(Shown(widget));
    EXPECT_EQ(service->CountForWidget(*widget), 0);
    bus->FireSignal(NewItemForUnlockSignal{"SMG_VIPER"});
    EXPECT_FALSE(Shown(widget));
}

TEST_F(BadgeServiceTest, ASlotWidgetGivenANewPathShowsItsSumOnlyAfterItIsUpdated) {
    Load();
    auto* slot = Widget("Arsenal/Primary");
    bus->FireSignal(NewItemForUnlockSignal{"RIFLE_AR"});
    ASSERT_TRUE(Shown(slot));
    slot->SetPath("Arsenal/Secondary");
    EXPECT_TRUE(Shown(slot)) << "the old path's state until the refresh";
    slot->OnEnableItemCard();
    EXPECT_FALSE(Shown(slot));
    // The count under the first path was not lost with the change of path, so going back and
    // refreshing shows it again.
    slot->SetPath("Arsenal/Primary");
    slot->OnEnableItemCard();
    EXPECT_TRUE(Shown(slot));
}

TEST_F(BadgeServiceTest, ANewUpgradeLightsOnlyWhereTheWeaponIsUnlockedTakesItsSlotAndItIsStillLocked) {
    const std::string open = Weapon(true);
    const std::string locked = Weapon(false);
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(locked.empty());
    auto slots = shared::inventory::DefinitionOf<shared::ItemSlotDef>(*Item(open));
    ASSERT_TRUE(slots);
    const auto& takes = slots->SlotGroupsArray;
    ASSERT_NE(std::ranges::find(takes, "Scope"), takes.end());
    // Whether the weapon takes a barrel is read from its definition, so the test holds for
    // whichever unlocked weapon comes first. The scope is asserted instead, because the rest of
    // the test relies on it.
    const bool takesBarrel = std::ranges::find(takes, "Barrel") != takes.end();
    Load();
    auto* scope = Widget("Arsenal/Primary/" + open + "/Scope/SCOPE_IRON");
    auto* barrel = Widget("Arsenal/Primary/" + open + "/Barrel/BARREL_SUPPRESSOR");
    // The same upgrade under a locked weapon: the one signal must light the open weapon's path and
    // leave this one dark.
    auto* lockedScope = Widget("Arsenal/Primary/" + locked + "/Scope/SCOPE_IRON");

    bus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>("SCOPE_IRON"));
    bus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>("BARREL_SUPPRESSOR"));
    EXPECT_TRUE(Shown(scope));
    EXPECT_EQ(Shown(barrel), takesBarrel);
    EXPECT_FALSE(Shown(lockedScope));

    // Viewing the upgrade clears it on every weapon; once unlocked it never lights again.
    bus->FireSignal(ui::UpgradeClickSignal{Item("SCOPE_IRON")});
    EXPECT_FALSE(Shown(scope));
    auto unlock = Item("SCOPE_IRON")->GetData<shared::protocol::UnlockData>();
    ASSERT_TRUE(unlock);
    // The click has already hidden the badge, so the signal that follows shows whether an unlocked
    // upgrade can light it again. An id that is not in the inventory must pass without effect as
    // well.
    unlock->Unlock();
    bus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>("SCOPE_IRON"));
    bus->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>("NO_SUCH_UPGRADE"));
    EXPECT_FALSE(Shown(scope));
}

TEST_F(BadgeServiceTest, TheCountsAreStoredAtTheMenusUnloadAndComeBackAtTheNextStart) {
    // Saved before Load, because the service takes its starting counts from this record.
    // REMOVED_ITEM stands for an id the inventory no longer has; it must be gone from the record
    // after the next store.
    storage->SaveData("ItemBadgeStartValue", Counts{{"SMG_VIPER", 1}, {"REMOVED_ITEM", 1}});
    Load();
    EXPECT_EQ(service->CountFor("Arsenal/Primary/SMG_VIPER"), 1);
    bus->FireSignal(NewItemForUnlockSignal{"RIFLE_AR"});
    bus->FireSignal(core::UnloadedSceneSignal{core::SceneType::Matchmaking});
    EXPECT_EQ(Stored().count("RIFLE_AR"), 0u) << "only the menu's unload stores";
    bus->FireSignal(core::UnloadedSceneSignal{core::SceneType::Menu});
    Counts stored = Stored();
    EXPECT_EQ(stored["RIFLE_AR"], 1);
    EXPECT_EQ(stored["SMG_VIPER"], 1);
    EXPECT_FALSE(stored.contains("REMOVED_ITEM"));

    // The rifle's count now comes from storage alone, as no new signal is fired after this start.
    Load();
    auto* card = Widget("Arsenal/Primary/RIFLE_AR");
    EXPECT_TRUE(Shown(card));
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    EXPECT_FALSE(Shown(card));
    bus->FireSignal(core::UnloadedSceneSignal{core::SceneType::Menu});
    // Reading a missing id with [] also gives 0, so this holds whether the cleared count is stored
    // as zero or left out.
    EXPECT_EQ(Stored()["RIFLE_AR"], 0);
}

TEST(BadgeNotificationsServiceBase, ASecondProviderOfOnePathIsRefusedAndAnUnregisteredOneLeavesTheSums) {
    badges::BadgeNotificationsServiceBase counter;
    auto first = std::make_shared<badges::ItemBadgeNotificationProvider>("RIFLE_AR", "Primary", 1);
    // Same item and slot as the first, hence the same path. Being refused, it must add nothing:
    // the sums below stay at 1, not 2.
    auto second = std::make_shared<badges::ItemBadgeNotificationProvider>("RIFLE_AR", "Primary", 1);
    EXPECT_TRUE(counter.RegisterProvider(first));
    EXPECT_FALSE(counter.RegisterProvider(second));
    EXPECT_EQ(counter.CountFor("Arsenal"), 1);
    EXPECT_EQ(counter.CountFor("Arsenal/Primary/RIFLE_AR"), 1);
    EXPECT_EQ(counter.CountFor("Arsenal/Prim"), 0) << "prefixes end at segment boundaries";
    counter.UnregisterProvider(*first);
    EXPECT_EQ(counter.CountFor("Arsenal"), 0);
    // The test still owns the provider after it is unregistered, so its value can change later;
    // the counter must no longer be involved. The final count of 0 also shows that the refused
    // provider was never kept.
    first->SetValue(0);
    EXPECT_EQ(counter.ProviderCount(), 0u);
}

}  // namespace badge_service_tests
}  // namespace fox::menu::testing
