/*
 * Drives the contract service through button clicks and bus signals, then checks what the views
 * show, what the wallet holds, which commands were issued and which signals were heard. SetUp
 * builds the game, the menu and its panels, and Load() starts the service last, so a test can
 * change the rules or the clock beforehand. Notices from the rules wait in the engine's schedule
 * until Delivered() runs it; Load, Click and Frame do so themselves, while a test that calls the
 * module or fires a signal directly does it by hand. Commands() decodes the processor's buffer
 * from the position that Sent() last stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "backend/services/SharedTimeContextService.h"
#include "backend/time/SharedTime.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/RewardSignals.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/goals/ContractService.h"
#include "menu/goals/ContractViewParts.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace contract_service_tests {

using Codes = backend::SharedLogicCommand::ContractModule;

// The contract screen over the sample game's rules (a new player: 1500 soft, 50 hard; slot 0 empty,
// slot 1 for 50 hard, slot 2 for 100; today's list two contracts of each rarity, those of rarity 1
// for 100 soft, 5 hard of reward, a day to run), the real router, wallet and command processor,
// and the contracts panel and lobby laid out as the menu canvas lays them out; on a manual clock
// that is also the shared one.
class ContractServiceTest : public ClientDataRulesTest {
protected:
    // The order matters: services shared by the whole game go into the outer container first, then
    // the menu container and its panels are built, then the menu services are loaded over them.
    // The contract service is left to Load().
    void SetUp() override {
        // Noon leaves twelve hours before the UTC day changes, far more than the tests that keep
        // this clock step through, so the daily renewal stays out of their results.
        clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        container().RegisterInstance(core::FGSettingsService::Defaults());
        // The frame source: the slot countdowns and the key polling advance when the engine steps,
        // so the component has to exist in the scene before the service is loaded.
        provider = ::fox::engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        auto* time = ::fox::engine::GameObject::Create("SharedTime")->AddComponent<backend::SharedTime>();
        container().RegisterInstance(core::ShareEngineObject(time));
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<backend::SharedTimeContextService>(
            container());
        module = game->engine.GetModule<shared::ContractModule>();

        menu = std::make_shared<core::MenuContainer>();
        // Menu services are loaded into this child container and reach the game-wide ones, such as
        // the frame provider, through the parent.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        // Unloading this context is how a test ends the menu: the contract service then drops its
        // timer and its button listeners.
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = ::fox::engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        auto* lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        panel = ArsenalTestPanel<ui::ContractsPanel>(*canvas);
        background = ArsenalTestView<ui::ButtonView>(*panel, "Background");
        background->Button = ::fox::engine::Ref<::fox::engine::Button>(
            background->gameObject()->AddComponent<::fox::engine::Button>());
        // The cards get a parent of their own, so a card's sibling index is its place in the list;
        // index 5 is the last of six.
        cardsRoot = ::fox::engine::GameObject::Create("Contracts", panel->transform());
        for (int i = 0; i < 6; ++i)
            cards.push_back(AddContractCard(*cardsRoot, "Contract" + std::to_string(i)));
        for (ContractView* card : cards) panel->AddView(card);
        // Slot card i and lobby widget i stand for the same slot, so tests compare slots[i] and
        // widgets[i] after one change.
        for (int i = 0; i < 3; ++i) {
            slots.push_back(AddContractSlotCard(*panel->gameObject(), "Slot" + std::to_string(i)));
            panel->AddView(slots.back());
            widgets.push_back(AddContractWidget(*lobby->gameObject(), "Widget" + std::to_string(i)));
            lobby->AddView(widgets.back());
        }
        // The canvas must be registered before the panels service is loaded below, since that
        // service works on these panels.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        // Starting in the main menu state gives ToContractsSignal a real change of state to make
        // and the back click a state to return to.
        ui->SetStateGeneric<ui::MainMenuState>();
        wallet = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WalletService>(*menu);

        // The listeners write short lines into `heard` in order of arrival. Tests compare the
        // whole vector, so an extra or misplaced signal fails as surely as an absent one. Passing
        // `this` as the owner lets TearDown remove them together.
        bus->Subscribe<ui::TryBuyItemSignal>(
            [this](const std::shared_ptr<ui::TryBuyItemSignal>& s) {
                heard.push_back("buy " + s->CurrencyId + " " + std::to_string(s->Amount));
            },
            this);
        // The pop-up is stored and not noted in `heard`, so a test can answer it through BuyAction
        // at a moment of its choosing.
        bus->Subscribe<ui::BuyItemPopupSignal>(
            [this](const std::shared_ptr<ui::BuyItemPopupSignal>& s) { popups.push_back(s); }, this);
        // The offer is both noted and kept: the note proves what was offered and at what cost, and
        // the stored signal lets a test confirm it later or leave it unanswered.
        bus->Subscribe<BuyContractSlotSignal>(
            [this](const std::shared_ptr<BuyContractSlotSignal>& s) {
                slotOffers.push_back(s);
                heard.push_back("slot offer " + std::to_string(s->Cost));
            },
            this);
        bus->Subscribe<NoContractSlotSignal>(
            [this](const NoContractSlotSignal&) { heard.push_back("no slot"); }, this);
        bus->Subscribe<ui::NotEnoughCurrencySignal>(
            [this](const std::shared_ptr<ui::NotEnoughCurrencySignal>&) { heard.push_back("not enough"); },
            this);
        // Writes one line per item in the reward, led by the reward type as a number; a contract
        // paying 5 hard gives "reward 128 CURRENCY_HARD 5".
        bus->Subscribe<RewardReadySignal>(
            [this](const RewardReadySignal& s) {
                for (const auto& item : s.Reward->RewardItems())
                    heard.push_back("reward " + std::to_string(static_cast<int>(s.Reward->RewardType())) +
                                    " " + item->Id() + " " + std::to_string(item->Count()));
            },
            this);
        bus->Subscribe<battle::rewards::CurrencyGainLocalSignal>(
            [this](const battle::rewards::CurrencyGainLocalSignal& s) {
                heard.push_back("gain " + s.CurrencyType + " " + std::to_string(s.Amount) + " " + s.SourceId);
            },
            this);
        bus->Subscribe<ShowAdSignal>([this](const ShowAdSignal&) { heard.push_back("show ad"); }, this);
        bus->Subscribe<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed.push_back(s->Data); },
            this);
        // Counts deliveries of the list notice: 1 after loading, 2 once a day change has renewed
        // the list.
        bus->Subscribe<shared::InitContractsSharedLogicSignal>(
            [this](const std::shared_ptr<shared::InitContractsSharedLogicSignal>&) { ++inits; }, this);
    }
    // Developer mode is a static switch that would otherwise leak into the next test. The context
    // is unloaded unless the test has already done so and reset the pointer, and the bus listeners
    // go last because they capture this fixture.
    void TearDown() override {
        backend::DeveloperMode::SetEnabled(false);
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    // Delivering before returning means a test starts with the screen already filled from the
    // rules, with no notice left over from loading.
    std::shared_ptr<ContractService> Load() {
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ContractService>(*menu);
        Delivered();
        return service;
    }
    // Runs what the engine has scheduled, standing in for the command processor's next sync. Until
    // then the rules may have changed while the views still show the old state.
    void Delivered() { game->engine.OnExecuteScheduled().Invoke(); }
    // Time moves first and delivery follows, so a notice caused by a timer ending in this step is
    // already on screen when the call returns.
    void Frame(double seconds = 0.1) {
        step().Step(seconds);
        Delivered();
    }
    // Invokes the listeners directly, without pointer input, and then delivers the notices the
    // click caused. Use onClick.Invoke() alone where those notices must stay pending.
    void Click(const ::fox::engine::Ref<::fox::engine::Button>& button) {
        button->onClick.Invoke();
        Delivered();
    }
    // The visible card of today's list i in the panel's order.
    ContractController& Card(std::size_t i) { return *service->ContractControllers().at(i); }
    // Uses at(), so an index beyond the loaded slots throws instead of reading past the end.
    ContractSlotController& Slot(std::size_t i) { return *service->SlotControllers().at(i); }
    // Reads the state from the view and not from the controller, so a controller that changed
    // without redrawing its card would be caught.
    std::string SlotState(std::size_t i) { return slots[i]->_StatesContainer->CurrentState(); }
    // Asks the wallet and not the rules, which also proves that the change reached the wallet.
    std::int32_t Balance(const std::string& id) { return wallet->GetCurrencyFromInventory(id); }
    // The contract commands and count changes issued, as "Start 0 contract_3", "Count CURRENCY_SOFT -100".
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        const auto& buffered = *processor->RAMBuffer().commandsList;
        // Starts at `seen` and reads without removing, so calling Commands() twice without Sent()
        // between returns the earlier entries again, followed by the newer ones.
        for (std::size_t i = seen; i < buffered.size(); ++i) {
            const auto& command = buffered[i];
            // A buffered command is packed twice: the container holds the command id and a byte
            // block, and the id decides which record that block is read as.
            auto envelope =
                shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
            const auto& data = *envelope->CommandData;
            switch (envelope->CommandId) {
                case Codes::StartContractCode: {
                    auto r = shared::Serializer::Deserialize<S::ContractModule_StartContract>(data);
                    out.push_back("Start " + std::to_string(r->slotId) + " " +
                                  r->contractId.ValueOr(std::string()));
                    break;
                }
                case Codes::CancelContractCode:
                    out.push_back("Cancel " +
                                  shared::Serializer::Deserialize<S::ContractModule_CancelContract>(data)
                                      ->contractId.ValueOr(std::string()));
                    break;
                case Codes::TakeContractRewardCode:
                    out.push_back(
                        "Take " +
                        std::to_string(
                            shared::Serializer::Deserialize<S::ContractModule_TakeContractReward>(data)
                                ->slotId));
                    break;
                case Codes::UnlockSlotCode: {
                    auto r = shared::Serializer::Deserialize<S::ContractModule_UnlockSlot>(data);
                    // The " ad" suffix keeps an unlock by advert apart from a plain one, so the
                    // two cannot pass for each other in an expectation.
                    out.push_back("Unlock " + std::to_string(r->slotId) + (r->isAdsSlot ? " ad" : ""));
                    break;
                }
                case Codes::HardRefreshContractsCode: out.push_back("Refresh"); break;
                // Item counts have no command of their own; they travel as a signal inside the
                // router's command. Routed signals of another type fail the cast and are left out.
                case backend::SharedLogicCommand::SignalsRouterModule::ProcessSignalCode: {
                    auto routed = shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(data);
                    if (auto* c =
                            dynamic_cast<shared::ChangeItemCountSharedLogicSignal*>(routed->signal.get()))
                        out.push_back("Count " + c->Id.ValueOr(std::string()) + " " +
                                      std::to_string(c->Amount));
                    break;
                }
                // Commands outside this list are skipped without a mark, so an empty result means
                // no contract command and no count change, not an empty buffer.
                default: break;
            }
        }
        return out;
    }
    // From here on Commands() lists only what comes next.
    void Sent() { seen = processor->RAMBuffer().commandsList->size(); }

    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<shared::ContractModule> module;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    ui::ContractsPanel* panel = nullptr;
    ui::ButtonView* background = nullptr;
    ::fox::engine::GameObject* cardsRoot = nullptr;
    // Kept in creation order, which does not change when a card is moved among its siblings;
    // cards[0] stays the same view after it has gone last on screen.
    std::vector<ContractView*> cards;
    std::vector<ContractSlotView*> slots;
    std::vector<ContractWidgetView*> widgets;
    // Shares its name with the namespace. Before :: the compiler looks for namespaces and types,
    // so ui::ContractsState still names the type, while ui-> reaches this service.
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    std::shared_ptr<WalletService> wallet;
    // Holds the service past UnloadService(), so tests can inspect it once it is unloaded. Reset
    // it to let go of the object itself.
    std::shared_ptr<ContractService> service;
    std::vector<std::string> heard;
    std::vector<std::string> printed;
    // Stored pop-ups keep their BuyAction callable after the click that raised them has returned.
    std::vector<std::shared_ptr<ui::BuyItemPopupSignal>> popups;
    std::vector<std::shared_ptr<BuyContractSlotSignal>> slotOffers;
    int inits = 0;
    // Position in the processor's command list where Commands() begins; 0, the whole buffer, until
    // Sent() is first called.
    std::size_t seen = 0;
};

// Looks at the state right after loading, before the contracts screen is opened. Nothing is
// selected yet, so the cards stand in Available and not in Buy.
TEST_F(ContractServiceTest, TheScreenShowsTodaysListAndTheSlots) {
    Load();
    ASSERT_EQ(service->ContractControllers().size(), 6u);
    ASSERT_EQ(service->SlotControllers().size(), 3u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The strategies are shared objects, so comparing addresses tells exactly which one a
        // controller is using.
        EXPECT_EQ(Card(i).ShowStrategy(), &ContractShowStrategies::AvailableStrategy) << i;
        EXPECT_EQ(cards[i]->_StatesContainer->CurrentState(), "Available");
        EXPECT_EQ(cards[i]->_Prices[0]->text(), std::to_string(Card(i).ContractDef()->Price));
    }
    // Pins the first card to rarity 1; the later tests that expect a price of 100 soft for card 0
    // lean on this.
    EXPECT_EQ(Card(0).ContractDef()->Rarity, 1);
    EXPECT_EQ(SlotState(0), "Empty");
    EXPECT_EQ(SlotState(1), "Buy");
    EXPECT_EQ(widgets[2]->_StatesContainer->CurrentState(), "Buy");
    EXPECT_EQ(slots[1]->_SlotPrice->text(), "50");
    EXPECT_EQ(slots[2]->_SlotPrice->text(), "100");
    EXPECT_EQ(inits, 1);
}

// Opening the screen selects the first available card and highlights the empty slot; buying buys
// into it: one purchase, the card gone, the slot counting down from the contract's day.
TEST_F(ContractServiceTest, BuyingWithAnEmptySlotSelectedStartsTheContractThere) {
    Load();
    bus->FireSignal(ui::ToContractsSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::ContractsState>());
    EXPECT_EQ(service->SelectedContract(), &Card(0));
    EXPECT_EQ(service->SelectedSlot(), &Slot(0));
    EXPECT_EQ(cards[0]->_StatesContainer->CurrentState(), "Buy");
    EXPECT_TRUE(slots[0]->_Selection->activeSelf());
    // The id is read while the card is still for sale, because the click below hides the card and
    // clears the selection.
    const std::string id = Card(0).ContractDef()->Id.ValueOr(std::string());
    Sent();
    Click(cards[0]->_BuyButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"buy CURRENCY_SOFT 100"}));
    // The start comes before the charge. The balance below follows from the same pair: 1500 - 100
    // = 1400.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Start 0 " + id, "Count CURRENCY_SOFT -100"}));
    EXPECT_EQ(Balance("CURRENCY_SOFT"), 1400);
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    EXPECT_EQ(SlotState(0), "Active");
    EXPECT_EQ(widgets[0]->_StatesContainer->CurrentState(), "Active");
    EXPECT_EQ(slots[0]->_CurrentCount->text(), "0");
    EXPECT_EQ(service->SelectedContract(), nullptr);
    // The countdown text is checked after a frame. Of the 86400 s, 86399.9 are left, which reads
    // 23h 59m because seconds are dropped once hours are shown.
    Frame();
    EXPECT_EQ(slots[0]->_Time->text(), "23h 59m");
    EXPECT_EQ(widgets[0]->_Time->text(), "23h 59m");
    // Back leaves the screen.
    bus->FireSignal(ui::BackClickSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
}

// No empty slot, slot 1 for sale: the offer of slot 1 for 50; refused, nothing happens; confirmed,
// the slot is bought (its item added, 50 hard charged) and the contract then bought into it.
TEST_F(ContractServiceTest, WithoutAnEmptySlotTheNextSlotForSaleIsOfferedFirst) {
    Load();
    bus->FireSignal(ui::ToContractsSignal{});
    // Opening the screen has already selected card 0 and slot 0, so this click fills the only
    // empty slot and leaves slots 1 and 2 for sale.
    Click(cards[0]->_BuyButton);
    Click(cards[1]->_SelectButton);
    // Selecting a card highlights an empty slot if there is one; with slot 0 busy and the others
    // unbought, no slot is selected.
    EXPECT_EQ(service->SelectedSlot(), nullptr);
    heard.clear();
    Sent();
    Click(cards[1]->_BuyButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"slot offer 50"}));
    EXPECT_TRUE(Commands().empty()) << "declined: nothing bought";
    ASSERT_EQ(slotOffers.size(), 1u);
    // Accepting the offer does not yet spend anything: the price is in hard currency, so a second
    // confirmation follows and the purchase waits for that.
    slotOffers[0]->ConfirmAction();
    ASSERT_EQ(popups.size(), 1u) << "hard currency asks for confirmation";
    popups[0]->BuyAction();
    Delivered();
    // The slot is bought as an item, so a count change appears here and not an unlock command. The
    // charge takes the whole 50 hard a new player has.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Count CONTRACT_SLOT_1 1", "Count CURRENCY_HARD -50"}));
    EXPECT_EQ(Balance("CURRENCY_HARD"), 0);
    // The contract goes into the new slot on the following frame, not in the confirmation itself.
    // Sent() has not been called since, so the expected list below repeats the two slot entries
    // before the start and its charge.
    Frame();
    const std::string id = Card(1).ContractDef()->Id.ValueOr(std::string());
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Count CONTRACT_SLOT_1 1", "Count CURRENCY_HARD -50",
                                                    "Start 1 " + id, "Count CURRENCY_SOFT -100"}));
    EXPECT_EQ(SlotState(1), "Active");
    EXPECT_EQ(SlotState(2), "Buy");
    EXPECT_FALSE(cards[1]->gameObject()->activeSelf());
}

// The rules' notices come with the processor's next sync: a slot filled meanwhile is read from the
// rules, so no price is paid for a start the rules would ignore.
TEST_F(ContractServiceTest, ASlotFilledBeforeItsNoticeTakesNoSecondContract) {
    Load();
    Click(cards[0]->_SelectButton);
    EXPECT_EQ(service->SelectedSlot(), &Slot(0));
    // Fills slot 0 in the rules and leaves the notice undelivered, so the screen still takes the
    // slot for empty while the rules do not.
    module->StartContract(0, Card(1).ContractDef()->Id);
    Sent();
    // Invoked without Click(), which would deliver the pending notice; this way it stays pending
    // through the checks that follow.
    cards[0]->_BuyButton->onClick.Invoke();
    // The service goes by the rules' slot and not by its own stale selection, finds slot 0 busy
    // and falls back to offering slot 1 for 50.
    EXPECT_EQ(heard, (std::vector<std::string>{"slot offer 50"}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Balance("CURRENCY_SOFT"), 1500);
}

TEST_F(ContractServiceTest, WithEverySlotBusyAndNoneForSaleOnlyNoSlotIsTold) {
    // Both slots are opened before Load(), so the loop below has three slots to fill and none is
    // left to be offered.
    module->UnlockSlot(1, false);
    module->UnlockSlot(2, false);
    Load();
    // Summed from the definitions because the third card need not cost 100 like a rarity 1
    // contract.
    std::int32_t paid = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        paid += Card(i).ContractDef()->Price;
        Click(cards[i]->_SelectButton);
        Click(cards[i]->_BuyButton);
    }
    EXPECT_EQ(SlotState(2), "Active");
    heard.clear();
    Sent();
    Click(cards[3]->_SelectButton);
    Click(cards[3]->_BuyButton);
    // Exactly one notice, with neither a slot offer nor a purchase beside it; the balance below
    // shows that the fourth card cost nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"no slot"}));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(Balance("CURRENCY_SOFT"), 1500 - paid);
}

TEST_F(ContractServiceTest, TooLittleSoftCurrencyBuysNothing) {
    // Leaves 1500 - 1450 = 50 soft, short of the 100 that card 0 costs.
    game->Send(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        rt::Nullable<std::string>("CURRENCY_SOFT"), -1450));
    Load();
    Sent();
    Click(cards[0]->_SelectButton);
    Click(cards[0]->_BuyButton);
    // The check comes before the purchase: there is no "buy" line, and no start was issued that
    // would have to be undone.
    EXPECT_EQ(heard, (std::vector<std::string>{"not enough"}));
    EXPECT_TRUE(Commands().empty());
}

// The target reached, the reward taken from the slot: 5 hard on the reward screen and in the
// analytics, the card done and last, and no longer selectable.
TEST_F(ContractServiceTest, ADoneContractsRewardIsTakenAndItsCardGoesLast) {
    Load();
    Click(cards[0]->_SelectButton);
    Click(cards[0]->_BuyButton);
    // The contract is held here because the slot is emptied when the reward is taken, and its id
    // is still needed for the later checks.
    const auto running = module->CurrentSlotsCopy()[0]->Contract;
    // The rules are told the challenge's id, not the contract's; the slot is found through the
    // challenge its contract carries.
    module->OnChallengeCompleted(running->ChallengeId.ValueOr(std::string()));
    Delivered();
    EXPECT_EQ(SlotState(0), "Ready");
    // A finished contract has no countdown, so it cannot run out and be cancelled while the reward
    // waits to be taken.
    EXPECT_EQ(Slot(0).Timer(), nullptr);
    heard.clear();
    Sent();
    Click(slots[0]->_TakeRewardButton);
    const std::string id = running->Id.ValueOr(std::string());
    // No count change is sent beside the take command: the rules add the reward themselves, and a
    // second addition would pay it twice. The balance goes from 50 to 55.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Take 0"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"reward 128 CURRENCY_HARD 5", "gain CURRENCY_HARD 5 " + id}));
    EXPECT_EQ(Balance("CURRENCY_HARD"), 55);
    EXPECT_EQ(SlotState(0), "Empty");
    EXPECT_EQ(Card(0).ShowStrategy(), &ContractShowStrategies::ReadyStrategy);
    EXPECT_EQ(cards[0]->_StatesContainer->CurrentState(), "Ready");
    EXPECT_EQ(cardsRoot->transform()->GetChild(5)->gameObject(), cards[0]->gameObject());
    // The select button of a finished card has no effect, so a contract already rewarded cannot be
    // picked for another purchase.
    Click(cards[0]->_SelectButton);
    EXPECT_EQ(service->SelectedContract(), nullptr);
    // A rebuild keeps it done and last.
    bus->FireSignal(std::make_shared<shared::InitContractsSharedLogicSignal>());
    Delivered();
    // After the rebuild the controller is looked up by contract id, since neither its index nor
    // its view can be assumed to be the same as before.
    const auto done =
        std::find_if(service->ContractControllers().begin(), service->ContractControllers().end(),
                     [&](const auto& c) { return c->Contract()->Id == rt::Nullable<std::string>(id); });
    ASSERT_NE(done, service->ContractControllers().end());
    EXPECT_EQ((*done)->ShowStrategy(), &ContractShowStrategies::ReadyStrategy);
    EXPECT_EQ(cardsRoot->transform()->GetChild(5)->gameObject(), (*done)->View()->gameObject());
}

// An advert opens a slot for one contract: once that contract is over the slot is for sale again.
TEST_F(ContractServiceTest, AnAdvertOpensASlotForOneContract) {
    Load();
    Sent();
    Click(slots[1]->_WatchAdsButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"show ad"}));
    // A finished advert is reported with its source, and the service answers just for the slot
    // one; an advert watched for currency must not open a slot.
    bus->FireSignal(AdWatchedSignal{AdSource::Currency, AdShowResult::Finished});
    EXPECT_TRUE(Commands().empty()) << "another source's advert";
    bus->FireSignal(AdWatchedSignal{AdSource::ContrtactSlot, AdShowResult::Finished});
    Delivered();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Unlock 1 ad"}));
    EXPECT_EQ(SlotState(1), "Empty");
    // Started through the rules, so no price is paid; the test is about the slot's life and not
    // about buying.
    module->StartContract(1, Card(2).ContractDef()->Id);
    Delivered();
    EXPECT_EQ(SlotState(1), "Active");
    // Ends the running contract. A slot opened by advert returns to Buy, whereas slot 0 in the
    // console test returns to Empty.
    bus->FireSignal(std::make_shared<battle::ClearContractDevSignal>());
    Delivered();
    EXPECT_EQ(SlotState(1), "Buy");
    EXPECT_EQ(Card(2).ShowStrategy(), &ContractShowStrategies::AvailableStrategy);
}

// At UTC midnight with the menu open the list is renewed once; the running contract stays in its
// slot and is not offered again.
TEST_F(ContractServiceTest, MidnightRenewsTheListOnceAndRunningContractsStay) {
    // Ten seconds before midnight, and set before Load() so that the service plans its day's end
    // from this time.
    clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 23, 59, 50, rt::DateTimeKind::Utc).Ticks());
    Load();
    Click(cards[0]->_SelectButton);
    Click(cards[0]->_BuyButton);
    const auto running = module->CurrentSlotsCopy()[0]->Contract;
    const auto before = module->CurrentContractsCopy();
    // 200 frames of 0.1 s make 20 s. Midnight falls about halfway, and the remaining ten seconds
    // would reveal a second renewal. One notice from loading and one from midnight give 2.
    for (int i = 0; i < 200; ++i) Frame(0.1);
    EXPECT_EQ(inits, 2);
    const auto after = module->CurrentContractsCopy();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_GT(after[0]->DayCreatingTimestamp, before[0]->DayCreatingTimestamp);
    // The contract taken yesterday still occupies slot 0, so offering it again would let it run
    // twice.
    for (const auto& contract : after) EXPECT_NE(contract->Id, running->Id);
    EXPECT_EQ(SlotState(0), "Active");
    EXPECT_EQ(Slot(0).ContractSlot()->Contract->Id, running->Id);
    // Includes cards[0], which was hidden by the purchase and has to be shown again for the new
    // list.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(cards[i]->gameObject()->activeSelf()) << i;
}

TEST_F(ContractServiceTest, TheConsolePrintsTheSlotsAndClearsTheRunningContracts) {
    Load();
    Click(cards[0]->_SelectButton);
    Click(cards[0]->_BuyButton);
    const auto running = module->CurrentSlotsCopy()[0]->Contract;
    bus->FireSignal(std::make_shared<battle::DevContractSignal>());
    ASSERT_EQ(printed.size(), 1u);
    // All the slots come in a single message, one line each. A slot without a contract keeps its
    // labels with blank values, so the missing contract must not be read.
    EXPECT_EQ(printed[0], "slotID: 0 slotState: Active contractId: " + running->Id.ValueOr(std::string()) +
                              " contractChallengeId: " + running->ChallengeId.ValueOr(std::string()) +
                              " contractCompleted: False\n"
                              "slotID: 1 slotState: AvailableForBuy contractId:  contractChallengeId:  "
                              "contractCompleted: \n"
                              "slotID: 2 slotState: AvailableForBuy contractId:  contractChallengeId:  "
                              "contractCompleted: \n");
    Sent();
    bus->FireSignal(std::make_shared<battle::ClearContractDevSignal>());
    Delivered();
    // One cancel, for the one running slot; the slots still for sale produce no command.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Cancel " + running->Id.ValueOr(std::string())}));
    EXPECT_EQ(SlotState(0), "Empty");
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
}

// Q rerolls today's list in developer mode only, once per press however long it is held.
TEST_F(ContractServiceTest, HoldingQRerollsOncePerPressAndOnlyInDeveloperMode) {
    Load();
    auto& input = ::fox::engine::InputState::Of(engine());
    Sent();
    input.PressKey(::fox::engine::KeyCode::Q);
    for (int i = 0; i < 5; ++i) Frame();
    input.ReleaseKey(::fox::engine::KeyCode::Q);
    // A frame with the key up ends the press as the service sees it, so the next press counts as
    // new.
    Frame();
    EXPECT_TRUE(Commands().empty());
    backend::DeveloperMode::SetEnabled(true);
    for (int press = 0; press < 2; ++press) {
        input.PressKey(::fox::engine::KeyCode::Q);
        for (int i = 0; i < 5; ++i) Frame();
        input.ReleaseKey(::fox::engine::KeyCode::Q);
        Frame();
    }
    // Two presses held for five frames each give two rerolls and not ten, because the press counts
    // and not the holding.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Refresh", "Refresh"}));
}

TEST_F(ContractServiceTest, TheBackgroundDeselectsAndUnloadingLetsGoOfEverything) {
    Load();
    Click(cards[2]->_SelectButton);
    EXPECT_EQ(service->SelectedContract(), &Card(2));
    Click(background->Button);
    EXPECT_EQ(service->SelectedContract(), nullptr);
    EXPECT_FALSE(slots[0]->_Selection->activeSelf());
    EXPECT_EQ(cards[2]->_StatesContainer->CurrentState(), "Available");
    // After unloading, the listener counts below must be zero: the views outlive the service, and
    // a listener left behind would call into it.
    menuContext->UnloadService();
    EXPECT_EQ(service->EndDayTimer(), nullptr);
    EXPECT_EQ(cards[0]->_BuyButton->onClick.Count(), 0u);
    EXPECT_EQ(background->Button->onClick.Count(), 0u);
    Sent();
    module->StartContract(0, Card(0).ContractDef()->Id);
    Delivered();
    EXPECT_EQ(SlotState(0), "Empty") << "unloaded: no notice is heard";
    // Already unloaded, so the pointer is cleared to keep TearDown() from unloading the context a
    // second time.
    menuContext.reset();
}

// The slot's pop-up outlives the menu: answered once the menu is gone, it buys nothing.
TEST_F(ContractServiceTest, AnOfferAnsweredAfterTheMenuIsGoneBuysNothing) {
    Load();
    Click(cards[0]->_SelectButton);
    Click(cards[0]->_BuyButton);
    Click(cards[1]->_SelectButton);
    Click(cards[1]->_BuyButton);
    ASSERT_EQ(slotOffers.size(), 1u);
    Sent();
    menuContext->UnloadService();
    // Answered twice on purpose: first with the service unloaded but still held by the fixture,
    // then again after that reference is dropped. The stored action has to cope with both.
    slotOffers[0]->ConfirmAction();
    service.reset();
    slotOffers[0]->ConfirmAction();
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(popups.empty());
    menuContext.reset();
}

TEST_F(ContractServiceTest, TheMenuEntryBindsTheService) {
    const auto entries = startup::Entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [](const auto& e) { return e.first == "ContractService"; });
    ASSERT_NE(it, entries.end());
    const auto wallet = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& e) { return e.first == "WalletService"; });
    // The wallet's entry must stand before the contract service's, matching the load order used in
    // SetUp(). If the wallet were missing, its position would be the end of the list and this
    // comparison would fail too.
    EXPECT_LT(wallet - entries.begin(), it - entries.begin());
}

}  // namespace contract_service_tests
}  // namespace fox::menu::testing
