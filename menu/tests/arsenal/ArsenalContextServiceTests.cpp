#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/SmallViewSignals.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/context/IArsenalBundleCache.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace {

using Names = std::vector<std::string>;

// The bundle service as a fake that answers on a later frame.
class FakeBundleCache final : public rt::Object, public IArsenalBundleCache {
    FOX_INLINE_CLASS(FakeBundleCache, "Tests.FakeBundleCache", rt::Object, IArsenalBundleCache)
public:
    void CheckBundleCached(const std::string& name, std::function<void(bool)> answer) override {
        asked.push_back(name);
        pending.push_back([this, name, answer] { answer(cached); });
    }
    void CacheBundle(const std::string& name, std::function<void(const Task&)> taskCallback) override {
        cachedAsked.push_back(name);
        taskCallback(std::make_shared<rt::Object>());
    }
    void ShowBundleCachingProgress(const std::string& item, const std::vector<Task>& tasks) override {
        progress.emplace_back(item, tasks.size());
    }
    void Answer() {
        auto now = std::move(pending);
        pending.clear();
        for (auto& answer : now) answer();
    }
    bool cached = false;
    Names asked;
    Names cachedAsked;
    std::vector<std::function<void()>> pending;
    std::vector<std::pair<std::string, std::size_t>> progress;
};

class ArsenalContextServiceTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        bus->Subscribe<ui::ItemStateChangedSignal>(
            [this](const std::shared_ptr<ui::ItemStateChangedSignal>& s) { changed.push_back(s->ItemName); },
            this);
        bus->Subscribe<battle::equipment::SelectEquipmentClickSignal>(
            [this](const battle::equipment::SelectEquipmentClickSignal& s) { selected.push_back(s.Id); },
            this);
        container().RegisterInstance<IArsenalBundleCache>(cache);
        LoadArsenal();
        heard->Watch<ui::WeaponClickSignal, ui::UpdateScrollSignal, ui::ItemStateChangedSignal,
                     ui::UpgradeItemPreviewClickSignal, ui::ConsumableClickSignal, ui::BackClickSignal>();
        onBus = std::make_unique<SignalTrace>(*bus);
        onBus->Watch<ui::WeaponClickSignal, ui::UpdateScrollSignal, ui::UpgradeViewedSignal,
                     ui::TryQuitApplicationSignal>();
    }
    void Click(const std::string& id) { bus->FireSignal(ui::WeaponClickSignal{Item(id)}); }

    std::shared_ptr<FakeBundleCache> cache = std::make_shared<FakeBundleCache>();
    Names changed;
    std::vector<std::int32_t> selected;
    std::unique_ptr<SignalTrace> onBus;
};

TEST_F(ArsenalContextServiceTest, BufferedSignalsOfAFrameReachTheListenersAsTheLastOneAFrameLater) {
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
    Click("RIFLE_AR");
    EXPECT_TRUE(ui->IsCurrentState<ui::WeaponSelectionUIState>());
    EXPECT_EQ(data->PreviewedItemData->Item, Item("RIFLE_AR"));
    // The entry's item change at once; its UpdateScrollSignal and the click wait, and only the click runs.
    EXPECT_EQ(onBus->Names, (Names{"UpdateScrollSignal", "WeaponClickSignal"}));
    EXPECT_EQ(heard->Names, (Names{"ItemStateChangedSignal"}));
    Frame();
    EXPECT_EQ(heard->Names, (Names{"ItemStateChangedSignal", "WeaponClickSignal"}));
    Frame();
    EXPECT_EQ(heard->Names.size(), 2u);
}

TEST_F(ArsenalContextServiceTest, WeaponClicksInTheWeaponScreenAndTheWayBack) {
    Click("RIFLE_AR");
    Frame();
    // Before a second click there is no weapon to go back to.
    onBus->Names.clear();
    bus->FireSignal(std::make_shared<ui::ChoosePreviousWeaponSignal>());
    EXPECT_TRUE(onBus->Names.empty());

    // The same weapon again: both clicks' items change, no state change and so no scroll.
    changed.clear();
    heard->Names.clear();
    Click("RIFLE_AR");
    EXPECT_EQ(changed, (Names{"RIFLE_AR", "RIFLE_AR"}));
    EXPECT_EQ(onBus->Names, (Names{"WeaponClickSignal"}));
    Frame();
    EXPECT_EQ(heard->Names, (Names{"ItemStateChangedSignal", "ItemStateChangedSignal", "WeaponClickSignal"}));

    // Another weapon, then back to the one before.
    changed.clear();
    Click("SMG_VIPER");
    EXPECT_EQ(changed, (Names{"RIFLE_AR", "SMG_VIPER"}));
    onBus->Names.clear();
    bus->FireSignal(std::make_shared<ui::ChoosePreviousWeaponSignal>());
    EXPECT_EQ(onBus->Names, (Names{"WeaponClickSignal"}));
    EXPECT_EQ(data->PreviewedItemData->Item, Item("RIFLE_AR"));

    // Back to the main menu: nothing previewed, the default set shown again.
    bus->FireSignal(ui::BackClickSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
    EXPECT_EQ(data->PreviewedItemData->Item, nullptr);
    EXPECT_EQ(data->PreviewedBodyPartData->Item, nullptr);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), ArsenalProcessor::SelectedSetOf(*data)->EquipmentId);
}

TEST_F(ArsenalContextServiceTest, StatesThatKeepTheirScreen) {
    // An upgrade preview from the consumables: the item is kept, the screen stays.
    bus->FireSignal(ui::ConsumableClickSignal{Item("GRENADE_FRAG")});
    EXPECT_TRUE(ui->IsCurrentState<ui::ConsumableSelectionUIState>());
    bus->FireSignal(ui::UpgradeItemPreviewClickSignal{Item("RIFLE_AR")});
    EXPECT_TRUE(ui->IsCurrentState<ui::ConsumableSelectionUIState>());
    EXPECT_EQ(data->PreviewedUpgradeProcessItemData->Item, Item("RIFLE_AR"));
    Frame();
    EXPECT_EQ(heard->Names.back(), "UpgradeItemPreviewClickSignal");

    // The contracts screen's back button is not the arsenal's.
    ui->SetStateGeneric<ui::ContractsState>();
    bus->FireSignal(ui::BackClickSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::ContractsState>());
    EXPECT_EQ(data->PreviewedUpgradeProcessItemData->Item, Item("RIFLE_AR"));

    // An empty slot with no compatible upgrade in the inventory selects none.
    data->PreviewedItemData->Item = Item("RIFLE_AR");
    auto slot = std::make_shared<battle::movement::UpgradesSlotClickSignal>();
    slot->SlotGroupType = shared::protocol::SlotGroupType::SideSet;
    onBus->Names.clear();
    bus->FireSignal(slot);
    EXPECT_TRUE(ui->IsCurrentState<ui::UpgradeSelectionUIState>());
    EXPECT_EQ(data->SelectedUpgradeData->Item, nullptr);
    EXPECT_EQ(data->SelectedSlotData->SlotGroupType, shared::protocol::SlotGroupType::SideSet);
    EXPECT_EQ(data->PreviewedUpgradeProcessItemData->Item, nullptr);
    EXPECT_EQ(onBus->Names, (Names{"UpgradeViewedSignal"}));
}

TEST_F(ArsenalContextServiceTest, TheBackButtonByState) {
    struct Case {
        std::function<void()> enter;
        std::function<bool()> after;
        bool forwarded;
        bool quits;
    };
    const std::vector<Case> cases{
        {[&] { ui->SetStateGeneric<ui::ArsenalState>(); },
         [&] { return ui->IsCurrentState<ui::MainMenuState>(); }, true, false},
        {[&] { ui->SetStateGeneric<ui::RewardChooseState>(); },
         [&] { return ui->IsCurrentState<ui::MainMenuState>(); }, false, false},
        {[&] { ui->SetStateGeneric<ui::GameHudCustomizationState>(); },
         [&] { return ui->IsCurrentState<ui::GameHudCustomizationState>(); }, false, false},
        {[] {}, [&] { return ui->IsCurrentState<ui::MainMenuState>(); }, false, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ui->SetStateGeneric<ui::MainMenuState>();
        cases[i].enter();
        heard->Names.clear();
        onBus->Names.clear();
        bus->FireSignal(ui::BackClickSignal{});
        Frame();
        EXPECT_TRUE(cases[i].after()) << i;
        EXPECT_EQ(!heard->Names.empty() && heard->Names.back() == "BackClickSignal", cases[i].forwarded) << i;
        EXPECT_EQ(!onBus->Names.empty() && onBus->Names.back() == "TryQuitApplicationSignal", cases[i].quits)
            << i;
    }
}

// As the menu's leaving does: its context unloaded, its scene's objects gone, its scope dropped from
// the global container. The scope owns the service: nothing of the service may own the scope in turn.
TEST_F(ArsenalContextServiceTest, LeavingTheMenuReleasesTheServiceAndItsScope) {
    Click("RIFLE_AR");
    Frame();
    const std::weak_ptr<ArsenalContextService> arsenal = service;
    const std::weak_ptr<core::MenuContainer> scope = menu;
    heard.reset();
    menuContext->UnloadService();
    ::fox::engine::Object::DestroyImmediate(upgradeView->gameObject());
    ::fox::engine::Object::DestroyImmediate(background->gameObject());
    upgradeView = nullptr;
    background = nullptr;
    container().Unregister<core::MenuContainer>();
    service.reset();
    ui.reset();
    menuContext.reset();
    menu.reset();
    // The destroyed objects' memory lives to the end of the frame.
    Frame();
    EXPECT_TRUE(arsenal.expired());
    EXPECT_TRUE(scope.expired());
}

TEST_F(ArsenalContextServiceTest, PrecachingAnItemsBundles) {
    // Two uncached bundles: one progress notice with both tasks, once both answers are in.
    service->PrecacheItemBundles("RIFLE_AR", {"Weapons/Rifle", "RIFLE_AR.skin", "rifle_parts"});
    EXPECT_EQ(cache->asked, (Names{"rifle_ar.skin", "rifle_parts"}));
    EXPECT_TRUE(log->Contains("The bundle \"Weapons/Rifle\" of RIFLE_AR is no plain bundle name: skipped"));
    Frame();
    EXPECT_TRUE(cache->progress.empty());
    cache->Answer();
    EXPECT_EQ(cache->cachedAsked, (Names{"rifle_ar.skin", "rifle_parts"}));
    ASSERT_EQ(cache->progress.size(), 1u);
    EXPECT_EQ(cache->progress[0], (std::pair<std::string, std::size_t>{"RIFLE_AR", 2}));

    // All cached: no caching, no notice.
    cache->cached = true;
    service->PrecacheItemBundles("RIFLE_AR", {"a", "b"});
    Frame();
    cache->Answer();
    EXPECT_EQ(cache->progress.size(), 1u);
    EXPECT_EQ(cache->cachedAsked.size(), 2u);
}

}  // namespace
}  // namespace fox::menu::testing
