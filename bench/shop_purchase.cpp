// links: fox_menu fox_bench
// One soft-card purchase of the resources tab, from the card's click to its last routed command (the
// shop's buy path, the wallet's charge after it, every rules signal routed to the engine as a
// command), against applying the same four commands straight through Process. Each against its
// baseline in the same run; the player's hard currency is topped up once in 5,000 purchases.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "engine/log/ILogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Button.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/shop/ShopTabs.h"
#include "menu/tests/arsenal/ProcessorTestSupport.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"
#include "ui/signals/ButtonView.h"

namespace {

using namespace fox;

// The purchase's log lines are taken and dropped: the benchmark times the shop, not a terminal.
class DroppingShopLog final : public engine::ILogSink {
public:
    void Write(engine::LogType, std::string_view, std::string_view, const rt::Object*) override {}
};

std::shared_ptr<shared::ISharedLogicSignal> Change(const char* id, std::int32_t amount) {
    auto signal = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
    signal->Id = std::string(id);
    signal->Amount = amount;
    return signal;
}

void BM_ShopSoftCardPurchase(benchmark::State& state) {
    engine::Engine::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    engine::Engine engineInstance(options);
    core::ConsoleLog::SetSink(std::make_shared<DroppingShopLog>());
    shared::test::InventoryTestGame game;
    game.Send(std::make_shared<shared::InitShopSharedLogicSignal>());
    auto bus = std::make_shared<core::SignalBus>();
    // The rules router's part: every rules signal fired on the bus becomes the engine's next command.
    long long routed = 0;
    for (const shared::SharedLogicSignalClass& signal : shared::SharedLogicSignals::All())
        bus->SubscribeDynamic(
            [&](const core::ObjectPtr& fired) {
                game.Send(std::dynamic_pointer_cast<shared::ISharedLogicSignal>(fired));
                ++routed;
            },
            *signal.Class.Type, &game);
    menu::testing::FakeWallet wallet(
        *bus, [&] { return &game.Items(); }, nullptr);
    auto data = std::make_shared<matchnet::ClientContextDataGroup>();
    data->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(
        std::shared_ptr<shared::protocol::Inventory>(&game.Items(), [](auto*) {}));
    menu::ShopTabContext context;
    context.SignalBus = bus;
    context.ClientData = data;
    context.Defs = &game.engine.GetModule<shared::ItemsModule>()->ItemDefinitionDatas;
    menu::ResourcesTabController controller(context);
    auto* card = engine::GameObject::Create("Card")->AddComponent<ui::ShopItemView>();
    auto* button = engine::GameObject::Create("Buy", card->transform())->AddComponent<ui::ButtonView>();
    button->Button = engine::Ref<engine::Button>(button->gameObject()->AddComponent<engine::Button>());
    card->AddView(button);
    controller.SetShopItem(card, *context.Defs->TryGetValue("PACK_SOFT_SMALL"), true);

    const auto topUp = [&] {
        if (wallet.Balance("CURRENCY_HARD") < 1000) game.Send(Change("CURRENCY_HARD", 100'000));
    };
    topUp();
    button->Button->onClick.Invoke();
    if (routed != 4) {
        state.SkipWithError(("the purchase routed " + std::to_string(routed) + " commands").c_str());
        return;
    }
    long long sink = 0;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_purchase",
        [&] {
            topUp();  // once in 5,000 purchases
            button->Button->onClick.Invoke();
            return sink += routed;
        },
        [&] {
            auto buy = std::make_shared<shared::BuyShopItemSharedLogicSignal>();
            buy->ShopTabType = shared::ShopTabType::Resources;
            buy->ItemId = std::string("PACK_SOFT_SMALL");
            game.Send(buy);
            game.Send(Change("CURRENCY_SOFT", 1000));
            auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
            unlock->ItemId = std::string("CURRENCY_SOFT");
            game.Send(unlock);
            game.Send(Change("CURRENCY_HARD", -20));
            return sink += game.engine.CommandSerialNumber();
        });
    bus->UnSubscribeFromAll(&game);
    core::ConsoleLog::SetSink(nullptr);
}
BENCHMARK(BM_ShopSoftCardPurchase)->UseManualTime();

}  // namespace
