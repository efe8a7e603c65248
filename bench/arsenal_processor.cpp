// links: fox_menu fox_bench
// One evaluation of the weapon upgrade processor in the upgrade-process screen (the rifle's next
// level in reach: every check passes, the state that buys it is reached), against the same checks
// as plain code over the same client data: the maximum level, the unlock flag, the next level's
// definitions by key, the player level, the wallet's balance and the cards, twice as the machine
// asks them. Each against its baseline in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/TimeAgainstBaseline.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/definitions/ItemStateExtension.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/tests/arsenal/ProcessorTestSupport.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace {

using namespace fox;

// The client data of the sample game's rules, the rifle shown in its upgrade process and in reach.
struct Menu {
    Menu() {
        auto change = [&](const char* id, std::int32_t amount) {
            auto signal = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
            signal->Id = std::string(id);
            signal->Amount = amount;
            game.Send(signal);
        };
        change("RIFLE_AR", 10);
        change("CURRENCY_WEAPONUPGRADE", 10);
        auto definitions = std::make_shared<matchnet::DefinitionsContextData::Dictionary>();
        for (const auto& [key, defs] : game.engine.GetModule<shared::ItemsModule>()->ItemDefinitionDatas)
            (*definitions)[key] = std::make_shared<shared::protocol::WrappedDefinitionsData>(defs);
        data->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(
            std::shared_ptr<shared::protocol::Inventory>(&game.Items(), [](auto*) {}));
        data->DefinitionsContextData = std::make_shared<matchnet::DefinitionsContextData>(definitions);
        data->ExperienceData = std::make_shared<shared::protocol::ExperienceData>();
        data->ExperienceData->Level = 3;
        data->SelectedEquipmentSharedData = std::make_shared<matchnet::protocol::SelectedEquipmentData>();
        data->PreviewedItemData = std::make_shared<matchnet::PreviewedItemData>();
        data->PreviewedUpgradeProcessItemData = std::make_shared<matchnet::PreviewedUpgradeProcessItemData>();
        data->SelectedUpgradeData = std::make_shared<matchnet::SelectedUpgradeData>();
        data->ArsenalItemStateData = std::make_shared<matchnet::ArsenalItemStateData>();
        rifle = game.Item("RIFLE_AR");
        // The items service computes the maximum level at its load.
        shared::inventory::DefinitionOf<shared::ItemMaxLevelDef>(*rifle)->MaxLevel = 5;
        data->PreviewedItemData->Item = rifle;
        data->PreviewedUpgradeProcessItemData->Item = rifle;
    }

    shared::test::InventoryTestGame game;
    std::shared_ptr<matchnet::ClientContextDataGroup> data =
        std::make_shared<matchnet::ClientContextDataGroup>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<shared::protocol::Item> rifle;
};

// The checks of one pass over the rifle, as plain code.
bool PlainChecks(const matchnet::ClientContextDataGroup& data, const shared::protocol::Item& item,
                 const menu::testing::FakeWallet& wallet) {
    auto unlock = item.GetData<shared::protocol::UnlockData>();
    auto level = item.GetData<shared::protocol::LevelData>();
    if (!unlock || !unlock->IsUnlocked || !level) return false;
    const std::string key =
        rt::Format("{0}_{1}", shared::inventory::DefIdOf(item), static_cast<std::int64_t>(level->Level) + 1);
    const auto* next = data.DefinitionsContextData->Definitions->TryGetValue(key);
    if (!next || !*next) return false;
    std::int32_t required = 0;
    if (matchnet::protocol::ItemStateExtension::IsItemLockedByLevel(next->get(), *data.ExperienceData,
                                                                    required))
        return false;
    auto price = (*next)->Get<shared::ItemCurrencyDef>();
    if (price && wallet.Balance(*price->Currency) < price->Cost) return false;
    const auto& cards = data.InventorySharedData->Inventory->CardItemsMap;
    const auto found = cards.find(shared::inventory::DefIdOf(item));
    if (found == cards.end()) return false;
    auto upgrade = (*next)->Get<shared::ItemUpgradeDef>();
    return found->second->GetData<shared::protocol::CurrencyData>()->CurrentValue() >=
           (upgrade ? upgrade->UpgradePrice : 0);
}

void BM_WeaponUpgradeEvaluation(benchmark::State& state) {
    Menu menu;
    menu::testing::FakeWallet wallet(
        *menu.bus, [&] { return &menu.game.Items(); }, nullptr);
    menu::testing::EvaluatingController<menu::WeaponUpgradeProcessor> controller(menu.data, menu.bus);
    controller.Evaluate();
    if (controller.CurrentName() != "UpgradeArsenalItemState") {
        state.SkipWithError(("the rifle's upgrade is not in reach: " + controller.CurrentName()).c_str());
        return;
    }
    long long sink = 0;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_evaluation",
        [&] {
            controller.Evaluate();
            return sink +=
                   static_cast<long long>(controller.Processor().ArsenalProcessorData()->Objects().size());
        },
        [&] {
            auto max = shared::inventory::DefinitionOf<shared::ItemMaxLevelDef>(*menu.rifle);
            auto level = menu.rifle->GetData<shared::protocol::LevelData>();
            bool atMax = max && level && level->Level >= max->MaxLevel;
            benchmark::DoNotOptimize(atMax);
            // The unlock transition's pass and the upgrade transition's.
            sink += PlainChecks(*menu.data, *menu.rifle, wallet);
            sink += PlainChecks(*menu.data, *menu.rifle, wallet);
            benchmark::ClobberMemory();
            return sink;
        });
}
BENCHMARK(BM_WeaponUpgradeEvaluation)->UseManualTime();

}  // namespace
