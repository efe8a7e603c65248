/*
 * Checks how the menu's wallet shows balances and charges purchases, with commands going through
 * the real rules router. A test loads the wallet with LoadWallet(), sends a purchase with Buy(),
 * then compares the inventory balance, the widget's text, the routed commands and the signals
 * heard. Inventory and widget are read separately because they change at different moments: a
 * charge lands at once, while the text follows when DeliverScheduled() fires the rules' scheduled
 * event. Pop-ups are kept, so a test can accept one long after it was raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/settings/FGSettingsService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/rewards/CurrencyExtension.h"
#include "menu/rewards/NotEnoughCurrencySignal.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/ShopViews.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu::testing {
namespace wallet_service_tests {

using shared::CurrencyType;

// The menu's wallet over the sample game's rules (a new player: 1500 soft, 50 hard, 20 of each
// upgrade currency) and the real rules router, with the shared panel's wallet widget laid out as the
// menu canvas lays it out.
class WalletServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        ::fox::engine::Debug::console()->AddSink(log);
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        // The confirmation for hard currency is on in these defaults; the tests that need it off
        // change it through this same object.
        settings = core::FGSettingsService::Defaults();
        container().RegisterInstance(settings);
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        canvas = ::fox::engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        auto* shared = ArsenalTestPanel<ui::SharedPanel>(*canvas);
        auto* wallet = ArsenalTestView<ui::WalletWidgetView>(*shared, "Wallet");
        // The widgets are given no currency type here, just a name and a place in the row. Keep
        // the order: armor, weapon, soft, hard.
        for (const char* name : {"Armor", "Weapon", "Soft", "Hard"}) {
            auto* widget = ArsenalTestView<ui::CurrencyWidgetView>(*wallet, name);
            auto* image = ArsenalTestView<ui::CurrencyImageView>(*widget, "Icon");
            image->gameObject()->AddComponent<::fox::engine::Image>();
            // Runs again by hand because the Image was added after the view was made.
            image->OnValidate();
            auto* count = ArsenalTestView<ZeroBackgroundTextView>(*widget, "Count");
            // A count is made of two texts, the number itself and the zeros shown with it, and
            // both must be set.
            count->_MainText = ::fox::engine::Ref<::fox::engine::Text>(
                ::fox::engine::GameObject::Create("Value", count->transform())
                    ->AddComponent<::fox::engine::Text>());
            count->_ZeroText = ::fox::engine::Ref<::fox::engine::Text>(
                ::fox::engine::GameObject::Create("Zeros", count->transform())
                    ->AddComponent<::fox::engine::Text>());
        }
        ArsenalTestPanel<ui::ShopPanel>(*canvas);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        bus->Subscribe<ui::BuyItemPopupSignal>(
            [this](const std::shared_ptr<ui::BuyItemPopupSignal>& s) {
                // Keeps the signal itself, not only a note of it, because accepting a pop-up means
                // calling its BuyAction later.
                popups.push_back(s);
                heard.push_back("popup");
            },
            this);
        bus->Subscribe<NotEnoughCurrencySignal>(
            [this](const std::shared_ptr<NotEnoughCurrencySignal>& s) {
                heard.push_back("not enough " + std::string(shared::EnumName(s->CurrencyType)));
            },
            this);
        bus->Subscribe<shared::NotEnoughCurrencySharedLogicSignal>(
            [this](const std::shared_ptr<shared::NotEnoughCurrencySharedLogicSignal>& s) {
                // The rules' own signal carries a nullable id, where the menu's signal above
                // carries the enum. The different prefixes let a test check that both were sent
                // and in which order.
                heard.push_back("rules not enough " + s->CurrencyId.ValueOr(std::string()));
            },
            this);
    }
    void TearDown() override {
        // One test unloads the menu itself and resets this pointer; the check keeps it from being
        // unloaded twice.
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
        ::fox::engine::Debug::console()->RemoveSink(log);
    }

    // Left out of SetUp so that the menu entry test can load the wallet its own way. Balance(),
    // Shown() and Visible() use the pointer set here, so call this before them.
    std::shared_ptr<WalletService> LoadWallet() {
        wallet = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WalletService>(*menu);
        return wallet;
    }
    // A purchase whose action grants a frag grenade (a rules signal, so its place among the commands
    // shows).
    void Buy(const std::string& currency, std::int32_t price, bool ignoreConfirm = false) {
        // Sends a purchase with a count of 1. Unless the wallet refuses it or asks first, the
        // action and the charge are both done when this returns.
        bus->FireSignal(std::make_shared<ui::TryBuyItemSignal>(
            currency, price,
            [this] {
                heard.push_back("bought");
                bus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                    rt::Nullable<std::string>("GRENADE_FRAG"), 1));
            },
            1, nullptr, ignoreConfirm));
    }
    // Reads the inventory, so it is up to date right after a purchase. A currency without an item
    // there gives -999.
    std::int32_t Balance(const std::string& id) { return wallet->GetCurrencyFromInventory(id); }
    // Reads the text on the widget, which still shows the old number until the rules' report is
    // delivered.
    std::string Shown(CurrencyType type) {
        auto* count = wallet->Widget(type)->GetView<ZeroBackgroundTextView>();
        return count ? count->Text() : std::string();
    }
    bool Visible(CurrencyType type) { return wallet->Widget(type)->gameObject()->activeSelf(); }
    // The count changes of the commands issued, as "id amount".
    std::vector<std::string> Changes() {
        std::vector<std::string> out;
        // Keeps the order in which the commands were routed and skips the other kinds. A charge
        // appears as a negative amount, such as "CURRENCY_SOFT -1500".
        for (const auto& signal : RoutedSignals())
            if (auto* change = dynamic_cast<shared::ChangeItemCountSharedLogicSignal*>(signal.get()))
                out.push_back(change->Id.ValueOr(std::string()) + " " + std::to_string(change->Amount));
        return out;
    }
    // Stands in for the moment at which the rules report their changes; without it the widget
    // keeps its old text.
    void DeliverScheduled() { game->engine.OnExecuteScheduled().Invoke(); }

    std::shared_ptr<::fox::engine::CaptureLogSink> log = std::make_shared<::fox::engine::CaptureLogSink>();
    std::shared_ptr<core::FGSettingsService> settings;
    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    core::PanelsContainer* canvas = nullptr;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    std::shared_ptr<WalletService> wallet;
    std::vector<std::shared_ptr<ui::BuyItemPopupSignal>> popups;
    std::vector<std::string> heard;
};

TEST_F(WalletServiceTest, TheWidgetShowsTheFourCurrenciesInTheirOrderAndFollowsTheRules) {
    LoadWallet();
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_ARMORUPGRADE), "20");
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_WEAPONUPGRADE), "20");
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_SOFT), "1500");
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_HARD), "50");
    auto* hard = wallet->Widget(CurrencyType::CURRENCY_HARD);
    // The two zeros go with the two digits of "50", four places in all.
    EXPECT_EQ(hard->GetView<ZeroBackgroundTextView>()->_ZeroText->text(), "00");

    // A purchase: the count drops once the rules report the change, with no refresh asked for.
    Buy("CURRENCY_SOFT", 250);
    // 250 is already charged, but the widget has not heard of it yet. After delivery it shows 1500
    // - 250 = 1250.
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_SOFT), "1500");
    DeliverScheduled();
    EXPECT_EQ(Shown(CurrencyType::CURRENCY_SOFT), "1250");
    EXPECT_EQ(hard->GetView<ZeroBackgroundTextView>()->_ZeroText->text(), "00");
}

TEST_F(WalletServiceTest, EachStateShowsTheCurrenciesItLists) {
    LoadWallet();
    struct Case {
        std::function<void()> enter;
        bool armor, weapon, soft, hard;
    };
    // The rows run one after another on the same wallet, so each also tests the change from the
    // row before: the weapon upgrade has to hide the soft and hard currency that the shop showed,
    // and the arsenal has to bring them back.
    const std::vector<Case> cases{
        {[&] { ui->SetStateGeneric<ui::ShopState>(); }, false, false, true, true},
        {[&] { ui->SetStateGeneric<ui::WeaponUpgradeProcessUIState>(); }, false, true, false, false},
        {[&] { ui->SetStateGeneric<ui::BodyPartUpgradeProcessUIState>(); }, true, false, false, false},
        {[&] { ui->SetStateGeneric<ui::ArsenalState>(); }, true, true, true, true},
        {[&] { ui->SetStateGeneric<ui::OfferState>(); }, false, false, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].enter();
        // The row index is printed on failure, since the four checks look the same for each state.
        EXPECT_EQ(Visible(CurrencyType::CURRENCY_ARMORUPGRADE), cases[i].armor) << i;
        EXPECT_EQ(Visible(CurrencyType::CURRENCY_WEAPONUPGRADE), cases[i].weapon) << i;
        EXPECT_EQ(Visible(CurrencyType::CURRENCY_SOFT), cases[i].soft) << i;
        EXPECT_EQ(Visible(CurrencyType::CURRENCY_HARD), cases[i].hard) << i;
    }
    // This number has to be updated when a state that shows soft currency is added or removed. The
    // check below requires the hard currency to list the same states.
    EXPECT_EQ(wallet->ActiveStates(CurrencyType::CURRENCY_SOFT).size(), 14u);
    EXPECT_EQ(wallet->ActiveStates(CurrencyType::CURRENCY_HARD),
              wallet->ActiveStates(CurrencyType::CURRENCY_SOFT));
}

TEST_F(WalletServiceTest, APurchaseRunsItsActionThenChargesInTheSameBatch) {
    LoadWallet();
    // Exactly what the player holds: bought, and nothing left.
    Buy("CURRENCY_SOFT", 1500);
    // The grenade comes first because the action runs before the charge is sent.
    EXPECT_EQ(Changes(), (std::vector<std::string>{"GRENADE_FRAG 1", "CURRENCY_SOFT -1500"}));
    // A price equal to the balance is accepted: 1500 held, 1500 paid, 0 left.
    EXPECT_EQ(Balance("CURRENCY_SOFT"), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"bought"});
    // One more is too much: the not-enough signals and nothing run.
    Buy("CURRENCY_SOFT", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"bought", "not enough CURRENCY_SOFT",
                                               "rules not enough CURRENCY_SOFT"}));
    // Still the two commands of the first purchase; the refused one sent neither a grant nor a
    // charge.
    EXPECT_EQ(Changes().size(), 2u);
}

TEST_F(WalletServiceTest, OnlyAHardPurchaseThePlayerCanPayAsksForConfirmation) {
    LoadWallet();
    // Soft currency never asks, whatever the setting.
    Buy("CURRENCY_SOFT", 10);
    EXPECT_TRUE(popups.empty());
    // Hard with the setting on: the pop-up, and the charge only once accepted.
    Buy("CURRENCY_HARD", 20);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Price, 20);
    EXPECT_EQ(popups[0]->Count, 1);
    // Raising the pop-up costs nothing: the 50 stay until BuyAction takes 20 and leaves 30.
    EXPECT_EQ(Balance("CURRENCY_HARD"), 50);
    popups[0]->BuyAction();
    EXPECT_EQ(Balance("CURRENCY_HARD"), 30);
    // Ignoring the confirmation, or with the setting off: charged at once.
    Buy("CURRENCY_HARD", 5, true);
    EXPECT_EQ(Balance("CURRENCY_HARD"), 25);
    // Takes effect on the next purchase without reloading the wallet, so the setting is read each
    // time and not just at load.
    settings->SetValue<bool>(WalletService::kConfirmSetting, false);
    Buy("CURRENCY_HARD", 5);
    EXPECT_EQ(Balance("CURRENCY_HARD"), 20);
    EXPECT_EQ(popups.size(), 1u);
    // Too little hard with the setting on: no pop-up, the not-enough signals.
    settings->SetValue<bool>(WalletService::kConfirmSetting, true);
    heard.clear();
    // 20 are left after charges of 20, 5 and 5, so 21 is one too many. The balance is checked
    // before the confirmation, and the player is not asked about something that cannot be paid.
    Buy("CURRENCY_HARD", 21);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"not enough CURRENCY_HARD", "rules not enough CURRENCY_HARD"}));
}

TEST_F(WalletServiceTest, AConfirmationAcceptedAfterTheBalanceFellBuysNothing) {
    LoadWallet();
    Buy("CURRENCY_HARD", 40);
    ASSERT_EQ(popups.size(), 1u);
    // Skips the confirmation and brings the balance from 50 to 20 while the pop-up for 40 is still
    // open.
    Buy("CURRENCY_HARD", 30, true);
    heard.clear();
    // Accepting checks the balance again: 40 was affordable when the pop-up was raised, but is not
    // with 20 left. That "bought" is missing from heard shows the action did not run either.
    popups[0]->BuyAction();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"not enough CURRENCY_HARD", "rules not enough CURRENCY_HARD"}));
    EXPECT_EQ(Balance("CURRENCY_HARD"), 20);
}

TEST_F(WalletServiceTest, ARealMoneyPriceRunsItsActionUnchargedAndAnUnknownCurrencyIsRefused) {
    LoadWallet();
    // The price of 999 is never compared with a balance or charged; the grenade is the one change
    // that follows.
    Buy("CURRENCY_REAL", 999);
    EXPECT_EQ(heard, std::vector<std::string>{"bought"});
    EXPECT_EQ(Changes(), std::vector<std::string>{"GRENADE_FRAG 1"});
    heard.clear();
    Buy("CURRENCY_GOLD", 1);
    // Currency names are matched by exact case, so this is refused like the unknown one above.
    // Neither sends a not-enough signal, because that would need a currency type to name.
    Buy("currency_soft", 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Changes().size(), 1u);
    EXPECT_TRUE(log->Contains("no currency type CURRENCY_GOLD"));
}

TEST_F(WalletServiceTest, TheBalanceAndTheAbilityToPayReadTheInventory) {
    LoadWallet();
    // A currency of the rules that the inventory holds no item of.
    EXPECT_EQ(Balance("CURRENCY_KEYDOUBLERS"), -999);
    EXPECT_EQ(Balance("CURRENCY_WEAPONUPGRADE"), 20);
    std::vector<bool> answers;
    // Having exactly 1500 is enough and 1501 is not. The last two ask for 0 and are still refused:
    // a currency without an item in the inventory cannot be paid with, even for nothing.
    for (const auto& [id, amount] : std::vector<std::pair<std::string, int>>{
             {"CURRENCY_SOFT", 1500}, {"CURRENCY_SOFT", 1501}, {"CURRENCY_KEYDOUBLERS", 0}, {"NOPE", 0}})
        bus->FireSignal(std::make_shared<ui::CheckBuyAbilitySignal>(
            id, amount, [&](bool can) { answers.push_back(can); }));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
    // The underscore is dropped from the id; a name without one comes back unchanged.
    EXPECT_EQ(CurrencyExtension::ToAnalCurrency("CURRENCY_SOFT"), "CURRENCYSOFT");
    EXPECT_EQ(CurrencyExtension::ToAnalCurrency("Exp"), "Exp");
}

TEST_F(WalletServiceTest, UnloadedWithTheMenuItNeitherChargesNorRedraws) {
    LoadWallet();
    // Raised while the wallet is loaded, so the test holds a pop-up that outlives the unloading.
    Buy("CURRENCY_HARD", 10);
    ASSERT_EQ(popups.size(), 1u);
    menuContext->UnloadService();
    // Keeps TearDown from unloading the context again. The fixture's wallet pointer still holds
    // the service, so what follows tests an unloaded wallet and not a destroyed one.
    menuContext.reset();
    Buy("CURRENCY_SOFT", 10);
    popups[0]->BuyAction();
    EXPECT_TRUE(Changes().empty());
    // Neither the new purchase nor the old pop-up does anything, not even a not-enough signal.
    EXPECT_EQ(heard, std::vector<std::string>{"popup"});
}

TEST(WalletNotEnoughCurrencySignal, IsTheNotEnoughCurrencyNotificationVisitedByItsOwnType) {
    const NotEnoughCurrencySignal signal(CurrencyType::CURRENCY_HARD);
    EXPECT_EQ(static_cast<int>(signal.NotificationId()), 10);
    // Overrides the Visit for a single signal type; the others fall to the base class and leave
    // seen as it is.
    struct Visitor : ui::NotificationVisitorBase {
        std::vector<std::string> seen;
        void Visit(const ui::NotEnoughCurrencySignal& s, const Content&) override {
            seen.emplace_back(shared::EnumName(s.CurrencyType));
        }
    } visitor;
    signal.Accept(visitor, nullptr);
    // A different notification given to the same visitor must not reach the override, so seen
    // stays at one entry.
    ui::BuyItemPopupSignal(nullptr, nullptr, 1, 1).Accept(visitor, nullptr);
    EXPECT_EQ(visitor.seen, std::vector<std::string>{"CURRENCY_HARD"});
}

TEST_F(WalletServiceTest, TheMenuEntryLoadsTheWallet) {
    const auto entries = startup::Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.first == "WalletService"; });
    // An ASSERT and not an EXPECT, because the next line would otherwise dereference the end
    // iterator if the name were missing.
    ASSERT_NE(entry, entries.end());
    // Calling the entry is what loads the service, so this covers the loading as well as the name
    // in the list.
    EXPECT_NE(entry->second(), nullptr);
}

}  // namespace wallet_service_tests
}  // namespace fox::menu::testing
