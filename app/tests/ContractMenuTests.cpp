#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/StoredProfile.h"
#include "backend/commands/CommandProcessor.h"
#include "backend/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/input/InputState.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/ui/Button.h"
#include "menu/goals/ContractService.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "runtime/Json.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"
#include "ui/input/BackClickSignal.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

// The contracts screen of the played menu against the back-end peer: bought, counted in a match,
// rewarded and expired, every batch kept with matching hashes; a start or a slot the client does not
// pay for is refused.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace contract_menu_tests {

namespace fs = std::filesystem;

// Today's rarity-1 contracts are always contract_1 (play once) and contract_2 (15 kills, ten
// minutes to run): the other rarity-1 contracts cannot be taken.
void WriteContractContent(const fs::path& folder) {
    WriteContentWithMatchLength(folder, 30);
    const auto edit = [&](const char* file, const auto& change) {
        const fs::path path = folder / "definitions" / file;
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(path));
        for (auto& row : rows) change(row);
        std::ofstream(path, std::ios::trunc) << rows.dump(1);
    };
    edit("ContractDef.json", [](nlohmann::json& row) {
        const std::string id = row["Id"];
        if (row["Rarity"] == 1 && id != "contract_1" && id != "contract_2") row["CanBeTaken"] = false;
        if (id == "contract_2") row["Time"] = 600;
    });
    edit("ContractChallengeDef.json", [](nlohmann::json& row) {
        if (row["Id"] == "challenge_1") row["CollectAmount"] = 1;
    });
}

std::shared_ptr<menu::ContractService> Contracts() {
    return core::ContainerHolder::Container()
        ->Resolve<core::MenuContainer>()
        ->Resolve<menu::ContractService>();
}

menu::ContractController* CardOf(menu::ContractService& service, const std::string& id) {
    for (const auto& card : service.ContractControllers())
        if (card->Contract() && card->Contract()->Id == rt::Nullable<std::string>(id)) return card.get();
    return nullptr;
}

// The contract commands of the batches the back-end received, by command code.
std::vector<std::int32_t> ContractCommandsReceived(SteppedGame& run) {
    std::vector<std::int32_t> out;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        if (!request.batch) continue;
        for (const auto& command : *request.batch->commandsList) {
            const auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            using Codes = backend::SharedLogicCommand::ContractModule;
            for (std::int32_t code :
                 {Codes::StartContractCode, Codes::TakeContractRewardCode, Codes::CancelContractCode,
                  Codes::UnlockSlotCode, Codes::HardRefreshContractsCode})
                if (envelope->CommandId == code) out.push_back(code);
        }
    }
    return out;
}

// Presses button `index` of the modal notification on show, past its show guard; whether there was
// one to press.
bool PressModalButton(SteppedGame& run, std::size_t index) {
    auto panels = core::ContainerHolder::Container()->Resolve<ui::GlobalNotification::GlobalPanelsService>();
    auto* panel = panels ? panels->GetPanel<ui::GlobalNotificationPanel>() : nullptr;
    if (!panel || !panel->IsPanelActive()) return false;
    for (int i = 0; i < 12; ++i) run.Frame();
    auto* row = panel->GetComponentInChildren<ui::GamePlay::GlobalNotificationButtonsContainer>(true);
    const auto buttons =
        row ? row->GetComponentsInChildren<engine::Button>(false) : std::vector<engine::Button*>{};
    if (buttons.size() <= index) return false;
    engine::PointerEventData press;
    buttons[index]->OnPointerClick(press);
    for (int i = 0; i < 12; ++i) run.Frame();
    return true;
}

// The played menu over that content, held there until the test lets it play its `matches`.
class ContractMenu : public testing::PlayedMenu {
protected:
    void Start(int matches) {
        const fs::path content = folder_.path() / "content";
        WriteContractContent(content);
        SteppedGame::Options options = MenuOptions(content.string());
        options.matches = matches;
        options.print = printed_.Sink();
        options.backendRequestsKept = 256;
        StartRun(options);
        run_->game().HoldPlay(true);
        ASSERT_TRUE(EnterMenu()) << printed_.All();
        // The rules' notices reach the menu with the processor's next sync: then the screen is built.
        for (int frame = 0; frame < 600 && !(Contracts() && !Contracts()->ContractControllers().empty());
             ++frame)
            run_->Frame();
    }
};

TEST_F(ContractMenu, ContractsBoughtInTheMenuAreCountedRewardedAndExpiredWithTheBackEndsAgreement) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    SteppedGame& run = *run_;
    const auto all = [&] { return printed_.All(); };

    // The menu canvas's six cards and three slots, bound to today's list and the slots.
    auto service = Contracts();
    ASSERT_TRUE(service) << all();
    ASSERT_EQ(service->ContractControllers().size(), 6u);
    ASSERT_EQ(service->SlotControllers().size(), 3u);
    menu::ContractController* play = CardOf(*service, "contract_1");
    menu::ContractController* kill = CardOf(*service, "contract_2");
    ASSERT_TRUE(play && kill) << all();
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    std::vector<std::string> heard;
    bus->Subscribe<menu::BuyContractSlotSignal>(
        [&](const std::shared_ptr<menu::BuyContractSlotSignal>& s) {
            heard.push_back("slot " + std::to_string(s->Cost));
        },
        &heard);
    bus->Subscribe<ui::BuyItemPopupSignal>(
        [&](const std::shared_ptr<ui::BuyItemPopupSignal>& s) {
            heard.push_back("confirm " + std::to_string(s->Price));
        },
        &heard);
    bus->Subscribe<menu::RewardReadySignal>(
        [&](const menu::RewardReadySignal& s) {
            for (const auto& item : s.Reward->RewardItems())
                heard.push_back("reward " + item->Id() + " " + std::to_string(item->Count()));
        },
        &heard);

    // The play contract into the empty slot; the kill contract into slot 1, bought on the spot.
    bus->FireSignal(ui::ToContractsSignal{});
    play->View()->_SelectButton->onClick.Invoke();
    play->View()->_BuyButton->onClick.Invoke();
    for (int frame = 0; frame < 5; ++frame) run.Frame();
    kill = CardOf(*service, "contract_2");
    ASSERT_TRUE(kill);
    kill->View()->_SelectButton->onClick.Invoke();
    kill->View()->_BuyButton->onClick.Invoke();
    // The slot's offer, then the wallet's confirmation of its hard currency: each window's buy button.
    ASSERT_TRUE(PressModalButton(run, 1)) << all();
    ASSERT_TRUE(PressModalButton(run, 1)) << all();
    for (int frame = 0; frame < 5; ++frame) run.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"slot 50", "confirm 50"})) << all();
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    auto module = rules->GetModule<shared::ContractModule>();
    auto slots = module->CurrentSlotsCopy();
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(slots[0]->Contract && slots[1]->Contract) << all();
    EXPECT_EQ(slots[0]->Contract->Id, rt::Nullable<std::string>("contract_1"));
    EXPECT_EQ(slots[1]->Contract->Id, rt::Nullable<std::string>("contract_2"));
    auto wallet =
        core::ContainerHolder::Container()->Resolve<core::MenuContainer>()->Resolve<menu::WalletService>();
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), 0);
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();

    // A match: the play contract is done, the kill contract counts the kills the phone saw its unit
    // make, bounded by what the host counted. The phone judges a kill by the victim's health as its
    // snapshots last showed it, so it may miss one the host counted.
    heard.clear();
    bus->FireSignal(ui::BackClickSignal{});
    run.game().HoldPlay(false);
    ASSERT_TRUE(run.RunUntilDone(900)) << all();
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();
    // The menu loaded again, with its own services.
    for (int frame = 0; frame < 600 && !(Contracts() && !Contracts()->ContractControllers().empty()); ++frame)
        run.Frame();
    service = Contracts();
    ASSERT_TRUE(service);
    wallet =
        core::ContainerHolder::Container()->Resolve<core::MenuContainer>()->Resolve<menu::WalletService>();
    const auto profile = shared::Serializer::Deserialize<S::UserProfile>(rules->SerializedState());
    const auto statistics = testing::StatisticsOf(*profile);
    ASSERT_TRUE(statistics);
    slots = module->CurrentSlotsCopy();
    EXPECT_EQ(slots[0]->SlotState, shared::ContractSlotState::Completed) << all();
    ASSERT_TRUE(slots[1]->Contract);
    const std::int32_t hostKills = std::min(statistics->Kills, 15);
    EXPECT_LE(slots[1]->Contract->Progress, hostKills) << all();
    EXPECT_GE(slots[1]->Contract->Progress, hostKills - 1) << all();
    EXPECT_EQ(service->SlotControllers()[1]->View()->_CurrentCount->text(),
              std::to_string(slots[1]->Contract->Progress));

    // The reward taken from its slot; the kill contract runs out of time and is cancelled. The level
    // the match may have brought readies its own reward too: how far a played match takes the player
    // depends on how its bots fight.
    const std::int32_t hard = wallet->GetCurrencyFromInventory("CURRENCY_HARD");
    heard.clear();
    service->SlotControllers()[0]->View()->_TakeRewardButton->onClick.Invoke();
    const auto contractRewards = [&] {
        return std::count(heard.begin(), heard.end(), std::string("reward CURRENCY_HARD 5"));
    };
    for (int frame = 0; frame < 600 && contractRewards() == 0; ++frame) run.Frame();
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), hard + 5);
    EXPECT_EQ(contractRewards(), 1) << all();
    for (int second = 0; second < 700 && module->CurrentSlotsCopy()[1]->Contract; ++second) run.Frame(1.0);
    slots = module->CurrentSlotsCopy();
    EXPECT_FALSE(slots[1]->Contract) << all();
    EXPECT_EQ(slots[1]->SlotState, shared::ContractSlotState::Empty);
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();

    using Codes = backend::SharedLogicCommand::ContractModule;
    const auto received = ContractCommandsReceived(run);
    for (std::int32_t code :
         {Codes::StartContractCode, Codes::TakeContractRewardCode, Codes::CancelContractCode})
        EXPECT_NE(std::find(received.begin(), received.end(), code), received.end()) << code;
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(processor && !processor->BlockedUntilGameRestart) << all();
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA")) << all();
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED")) << all();
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run)) << all();
    bus->UnSubscribeFromAll(&heard);
}

// Out of developer mode Q sends nothing; a contract started without its price, and a slot unlocked
// without its price, are refused by the back-end, which stores nothing of them.
TEST_F(ContractMenu, TheBackEndRefusesWhatTheClientDoesNotPayFor) {
    ASSERT_NO_FATAL_FAILURE(Start(0));
    SteppedGame& run = *run_;
    const auto all = [&] { return printed_.All(); };
    ASSERT_TRUE(Contracts()) << all();

    auto& input = engine::InputState::Of(run.game().engine());
    input.PressKey(engine::KeyCode::Q);
    for (int frame = 0; frame < 10; ++frame) run.Frame();
    input.ReleaseKey(engine::KeyCode::Q);
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();
    EXPECT_TRUE(ContractCommandsReceived(run).empty());
    EXPECT_FALSE(run.log().Contains("developer command")) << all();

    peers::BackendPeer& backend = *run.peers().backend();
    for (const auto& [what, send] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"grant ContractModule_StartContract (serial ",
              [] {
                  backend::SharedLogicCommand::ContractModule::StartContract(0, std::string("contract_1"));
              }},
             {"grant ContractModule_UnlockSlot (serial ",
              [] { backend::SharedLogicCommand::ContractModule::UnlockSlot(1, false); }}}) {
        SCOPED_TRACE(what);
        const rt::Guid player =
            core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>()->PlayerId();
        const rt::Bytes stored = backend.profiles().Store().Find(player)->Profile;
        send();
        run.SendPendingCommands(30);
        auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
        ASSERT_TRUE(processor && processor->BlockedUntilGameRestart) << all();
        EXPECT_TRUE(run.log().Contains(what)) << all();
        EXPECT_EQ(backend.profiles().Store().Find(player)->Profile, stored);
        run.Restart(0);
        ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
        const auto slots = core::ContainerHolder::Container()
                               ->Resolve<shared::ISharedLogic>()
                               ->GetModule<shared::ContractModule>()
                               ->CurrentSlotsCopy();
        EXPECT_FALSE(slots[0]->Contract);
        EXPECT_EQ(slots[1]->SlotState, shared::ContractSlotState::AvailableForBuy);
    }
}

}  // namespace contract_menu_tests
}  // namespace fox::app
