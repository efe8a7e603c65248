#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rewards/KeysGlobalContextService.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/cases/BattleCaseViews.h"
#include "menu/cases/CaseService.h"
#include "menu/cases/MenuCaseService.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/ShopViews.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/progress/CurrentProgressTextView.h"
#include "ui/views/progress/NextProgressTextView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::menu::testing {
namespace menu_case_service_tests {

// The keys storage's amount, set as a battle's end leaves it.
struct KeysStorageAccess : shared::KeysModule {
    static void SetStorage(shared::KeysModule& module, std::int32_t amount) {
        (module.*(&KeysStorageAccess::State))->StorageKeysAmount = amount;
    }
};

// The lobby's chest widget as the menu canvas lays it out, over the sample game's rules (the battle
// case costs 10 keys), the real router, wallet, case service and run's keys service.
class MenuCaseServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        keys = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            battle::rewards::KeysGlobalContextService>(container());
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = ::fox::engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        auto* lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        chest = AddBattleChestWidget(*lobby->gameObject(), "ChestWidget");
        lobby->AddView(chest);
        ready = chest->GetView<CaseReadyContainerView>();
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(*menu);
        wallet = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WalletService>(*menu);
        cases = core::ServiceInitializationExtensions::RegisterAndLoadNewService<CaseService>(*menu);
    }
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    void Give(const std::string& id, std::int32_t amount) {
        bus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            rt::Nullable<std::string>(id), amount));
        game->engine.OnExecuteScheduled().Invoke();
    }
    // A battle moved `moved` keys out of a storage of 20 since the keys service recorded it.
    void KeysLeftStorage(std::int32_t moved) {
        KeysStorageAccess::SetStorage(*keys->KeysModule(), 20);
        keys->UpdateLastKeysAmount();
        KeysStorageAccess::SetStorage(*keys->KeysModule(), 20 - moved);
    }
    std::shared_ptr<MenuCaseService> Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MenuCaseService>(*menu);
        return service;
    }
    bool AvailableShown() { return ready->GetView<BattleCaseAvailableCount>()->gameObject()->activeSelf(); }
    std::string AvailableText() {
        return ready->GetView<BattleCaseAvailableCount>()->GetView<AvailableCountTextView>()->Text();
    }
    float Line(bool target) {
        return target ? ready->GetView<BattleCaseTargetProgressLine>()->Progress().Value
                      : ready->GetView<BattleCaseCurrentProgressLine>()->Progress().Value;
    }
    std::string KeysText() { return ready->GetView<ui::CurrentProgressTextView>()->Text(); }
    BattleKeysCountAnimView& Count() { return *ready->GetView<BattleKeysCountAnimView>(); }
    // The key counter's values as the count-up writes them, frame by frame until it stops.
    std::vector<std::string> CountedKeys() {
        std::vector<std::string> seen{KeysText()};
        for (int frame = 0; frame < 600; ++frame) {
            step().Step(0.05);
            if (KeysText() != seen.back()) seen.push_back(KeysText());
        }
        return seen;
    }

    std::shared_ptr<battle::rewards::KeysGlobalContextService> keys;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    ChestWidgetView* chest = nullptr;
    CaseReadyContainerView* ready = nullptr;
    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<CaseService> cases;
    std::shared_ptr<MenuCaseService> service;
};

// Keys against the battle case's price: the cases they buy, both lines at the fraction, the button
// naming the case; a gain of another currency refreshes, a price of 0 buys none.
TEST_F(MenuCaseServiceTest, TheWidgetShowsTheKeysAgainstTheBattleCasePrice) {
    Give("CURRENCY_KEYS", 25);
    Load();
    ASSERT_TRUE(service->KeysCaseDefGroup());
    EXPECT_TRUE(AvailableShown());
    EXPECT_EQ(AvailableText(), "2");
    EXPECT_FLOAT_EQ(Line(false), 2.5f);
    EXPECT_FLOAT_EQ(Line(true), 2.5f);
    EXPECT_EQ(KeysText(), "25");
    EXPECT_EQ(ready->GetView<ui::NextProgressTextView>()->Text(), "10");
    EXPECT_EQ(ready->GetView<BuyShopCaseSignalSource>()->CaseId, "CASE_BATTLE");

    Give("CURRENCY_KEYS", -20);
    EXPECT_EQ(service->CurrentKeysCount(), 5);
    EXPECT_FALSE(AvailableShown());
    EXPECT_FLOAT_EQ(Line(true), 0.5f);

    // The sample definitions are shared by every test of the program: change a copy.
    auto& price = service->KeysCaseDefGroup()->ItemCurrencyDef;
    price = std::make_shared<shared::ItemCurrencyDef>(*price);
    price->Cost = 0;
    Give("CURRENCY_KEYS", 20);
    EXPECT_FALSE(AvailableShown());
    EXPECT_NEAR(Line(true), 0.0f, ui::SimpleProgressLine::kEmptySliver);
    EXPECT_EQ(Count().Pulses(), 0);
}

// After a battle the new keys are counted up one at a time; the case counter pulses once for each
// full case reached, and a currency gain later never animates.
TEST_F(MenuCaseServiceTest, KeysThatLeftTheStorageAreCountedUp) {
    struct Row {
        std::int32_t held, moved;
        std::vector<std::string> counted;
        std::int32_t pulses;
        const char* cases;
    };
    const std::vector<Row> rows{
        {12, 4, {"9", "10", "11", "12"}, 1, "<color=#FFFFFF80>x</color>1"},
        {18, 7, {"12", "13", "14", "15", "16", "17", "18"}, 0, "<color=#FFFFFF80>x</color>1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.held);
        Give("CURRENCY_KEYS", row.held - std::max(0, wallet->GetCurrencyFromInventory("CURRENCY_KEYS")));
        KeysLeftStorage(row.moved);
        if (service) service->UnloadService();
        Load();
        const std::vector<std::string> counted = CountedKeys();
        EXPECT_EQ(counted, row.counted);
        EXPECT_EQ(Count().Pulses(), row.pulses);
        EXPECT_TRUE(Count()._CaseAmountTransform->gameObject()->activeSelf());
        EXPECT_EQ(Count()._CasesAmountText->Text(), row.cases);
    }
    const std::int32_t pulses = Count().Pulses();
    Give("CURRENCY_HARD", 5);
    EXPECT_EQ(CountedKeys().size(), 1u);
    EXPECT_EQ(Count().Pulses(), pulses);
}

// Without a battle case the widget is left alone.
TEST_F(MenuCaseServiceTest, NoBattleCaseLeavesTheWidgetUndriven) {
    for (const auto& group : cases->CaseDefGroups()) {
        if (group->ItemCaseDef->Group.ValueOr(std::string()) != MenuCaseService::kBattleGroup) continue;
        group->ItemCaseDef = std::make_shared<shared::ItemCaseDef>(*group->ItemCaseDef);
        group->ItemCaseDef->Group = rt::Nullable<std::string>(std::string("Shop"));
    }
    Give("CURRENCY_KEYS", 25);
    Load();
    EXPECT_FALSE(service->KeysCaseDefGroup());
    EXPECT_EQ(KeysText(), "");
}

}  // namespace menu_case_service_tests
}  // namespace fox::menu::testing
