/*
 * Drives the arsenal's controllers through clicks on the bus and checks what the player would
 * notice: machine states, animator triggers, screen blocks, notices, camera positions and equipped
 * items. The fixture adds a fake wallet before it loads the arsenal and records outgoing signals
 * in three places: a trace for notices, a list for blocks and one for the camera. Grants and price
 * changes prepare a case, a click starts it, and frames carry buffered signals and timers forward.
 * Most waits are counted at 30 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "engine/time/Time.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/controllers/CharStatsViews.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/notifications/UpgradeCurrencySignals.h"
#include "menu/rewards/NotEnoughCurrencySignal.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace {

using Names = std::vector<std::string>;

class ArsenalControllersTest : public ArsenalContextTest {
protected:
    // The wallet is in place before LoadArsenal, so the controllers find an answer to balance
    // checks from their first evaluation. Level 1 is the starting point; tests that need the rifle
    // or the SMG past its level lock raise it to 3.
    void SetUp() override {
        ArsenalContextTest::SetUp();
        data->ExperienceData->Level = 1;
        // The wallet answers the processors' balance checks (its own service is not built yet).
        wallet = std::make_unique<FakeWallet>(
            *bus, [this] { return &game->Items(); }, processor);
        LoadArsenal();
        // Listens on the outer bus, where notices are fired, unlike the inherited trace on a
        // listener's inner bus.
        shown = std::make_unique<SignalTrace>(*bus);
        shown->Watch<NotEnoughCurrencySignal, NotEnoughUpgradeCurrencySignal, GetFromCasesNotificationSignal,
                     ui::PlayErrorAnimationSignal>();
        // Records true for a block that is switched on. A signal without a key and one with an
        // inactive key both count as false, so a block and its release read as {true, false}.
        bus->Subscribe<ui::ScreenBlockSignal>(
            [this](const ui::ScreenBlockSignal& s) { blocks.push_back(s.Key && s.Key->GetIsActive()); },
            this);
        bus->Subscribe<CameraChangePositionSignal>(
            [this](const CameraChangePositionSignal& s) { camera.push_back(s.Type); }, this);
    }
    void TearDown() override {
        ::fox::engine::Time::set_timeScale(1);
        // The time scale is global and is put back to 1 first, so a test that stopped time does
        // not affect the next one.
        ArsenalContextTest::TearDown();
    }
    // Gives the type name of the current state, or an empty string when the machine has none, so a
    // comparison fails cleanly instead of reading through null.
    std::string WeaponUpgradeState() {
        auto current = data->ArsenalItemStateData->GetMachine<WeaponUpgradeProcessor>().CurrentState();
        return current ? current->StateDescriptor->GetType().Name() : std::string();
    }
    // The rifle's upgrade process on screen, a frame after the clicks.
    void OpenRifleUpgradeProcess() {
        bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
        Frame();
        bus->FireSignal(ui::UpgradeItemPreviewClickSignal{Item("RIFLE_AR")});
        Frame();
        // A fatal assertion needs a void function and leaves only this helper: the calling test
        // goes on after a failure here.
        ASSERT_TRUE(ui->IsCurrentState<ui::WeaponUpgradeProcessUIState>());
    }
    // The click is buffered and reaches the controllers a frame later, so the step belongs to the
    // press.
    void PressTop() {
        bus->FireSignal(ui::UpgradeButtonClickSignal{});
        Frame();
    }
    // The price of the rifle's next level in another currency.
    void PriceRifleLevelIn(const std::string& currency) {
        // Copies the dictionary, but its entries are still shared pointers. The price is therefore
        // cloned as well before it is changed, and the definitions other holders see stay as they
        // were.
        auto copy = std::make_shared<matchnet::DefinitionsContextData::Dictionary>(
            *data->DefinitionsContextData->Definitions);
        auto list = (*copy)["RIFLE_AR_2"]->DefinitionsList();
        for (auto& def : list)
            if (auto* price = dynamic_cast<shared::ItemCurrencyDef*>(def.get())) {
                auto changed = std::make_shared<shared::ItemCurrencyDef>(*price);
                changed->Currency = currency;
                // Far more than the tests grant, so the purchase fails for lack of currency
                // whichever one is named.
                changed->Cost = 100000;
                def = changed;
            }
        (*copy)["RIFLE_AR_2"] = std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(list));
        // Only the pointer is swapped. A state that was already evaluated keeps the old price
        // until a signal such as ItemStateChangedSignal makes it evaluate again.
        data->DefinitionsContextData->Definitions = copy;
    }

    std::unique_ptr<FakeWallet> wallet;
    std::unique_ptr<SignalTrace> shown;
    std::vector<bool> blocks;
    std::vector<CameraPositionType> camera;
};

TEST_F(ArsenalControllersTest, TheSelectionAndTheProcessScreenShareAMachineButNotTheirStates) {
    // The level, the cards and the currency are all sufficient, so no lock decides the state. Both
    // screens read the same WeaponUpgradeProcessor machine, and the differing state names show
    // which screen filled it.
    data->ExperienceData->Level = 3;
    Grant("RIFLE_AR", 10);
    Grant("CURRENCY_WEAPONUPGRADE", 10);
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frame();
    EXPECT_EQ(WeaponUpgradeState(), "UpgradePreviewArsenalItemState");
    bus->FireSignal(ui::UpgradeItemPreviewClickSignal{Item("RIFLE_AR")});
    Frame();
    EXPECT_EQ(WeaponUpgradeState(), "UpgradeArsenalItemState");
    // The slide-in and the process's "In" played on the way.
    EXPECT_TRUE(upgradeView->Animator()->IsTriggerSet(::fox::engine::Animator::StringToHash("In")));
}

TEST_F(ArsenalControllersTest, TheCardsLockIsReportedBeforeTheCurrency) {
    // Nothing was granted, so cards and currency are both short. The press ends in a log line
    // naming the cards, with no notice and no screen block.
    OpenRifleUpgradeProcess();
    PressTop();
    EXPECT_TRUE(log->Contains("Cant do this shit because of <b>LockedByCards</b>"));
    EXPECT_TRUE(shown->Names.empty());
    EXPECT_TRUE(blocks.empty());
}

TEST_F(ArsenalControllersTest, TooFewPartsInTheProcessBlockThenOfferTheCaseOnAClockBlindToTimeScale) {
    data->ExperienceData->Level = 3;
    Grant("RIFLE_AR", 10);
    OpenRifleUpgradeProcess();
    ::fox::engine::Time::set_timeScale(0);
    // With the scale at 0 scaled time stands still, so the release further down can only come from
    // a timer on unscaled time.
    PressTop();
    EXPECT_EQ(shown->Names, (Names{"PlayErrorAnimationSignal"}));
    EXPECT_EQ(blocks, (std::vector<bool>{true}));
    EXPECT_TRUE(upgradeView->Animator()->IsTriggerSet(::fox::engine::Animator::StringToHash("Error")));
    // The press has stepped one frame already, so this ends at frame 56, or 1.87 seconds. The ten
    // frames after it lead to frame 66, or 2.2 seconds, which puts the two-second mark between the
    // checks.
    for (int i = 0; i < 55; ++i) Frame();
    EXPECT_EQ(blocks.size(), 1u) << "still blocked before two seconds";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown->Names, (Names{"PlayErrorAnimationSignal", "GetFromCasesNotificationSignal"}));

    // Another currency ends in the upgrade-currency notice.
    PriceRifleLevelIn("CURRENCY_SOFT");
    shown->Names.clear();
    // Makes the screen evaluate again, so the press meets the new price and not the one in parts.
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("RIFLE_AR"));
    PressTop();
    for (int i = 0; i < 65; ++i) Frame();
    EXPECT_EQ(shown->Names, (Names{"PlayErrorAnimationSignal", "NotEnoughUpgradeCurrencySignal"}));

    // A price in something that is no currency is logged and reports nothing.
    PriceRifleLevelIn("GOLD_BARS");
    shown->Names.clear();
    bus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>("RIFLE_AR"));
    PressTop();
    for (int i = 0; i < 65; ++i) Frame();
    // The error animation still plays, because it comes before the wait; only the notice at the
    // end is missing.
    EXPECT_EQ(shown->Names, (Names{"PlayErrorAnimationSignal"}));
    EXPECT_TRUE(
        log->Contains("WeaponUpgradeProcessStateDataController: the currency GOLD_BARS is no currency type"));
}

TEST_F(ArsenalControllersTest, AShortCurrencyInTheSelectionScreenIsANotice) {
    data->ExperienceData->Level = 3;
    Grant("SMG_VIPER", 10);
    // Drains the soft currency, so the unlock price cannot be met although the level and the cards
    // are.
    Grant("CURRENCY_SOFT", -1000);
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frame();
    EXPECT_EQ(WeaponUpgradeState(), "UnlockArsenalItemState");
    PressTop();
    EXPECT_EQ(shown->Names, (Names{"NotEnoughCurrencySignal"}));
    // Unlike the process screen, the selection screen answers at once, without a block or an error
    // animation.
    EXPECT_TRUE(blocks.empty());
}

TEST_F(ArsenalControllersTest, TheCameraFollowsTheStatesAndTheBodySlots) {
    bus->FireSignal(ui::ToArsenalSignal{});
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    ui->SetStateGeneric<ui::ClearState>();
    // Three steps give five positions, so one change of state can move the camera more than once.
    // No frame is stepped before the check: these moves follow the state changes directly.
    EXPECT_EQ(camera,
              (std::vector<CameraPositionType>{CameraPositionType::FullBodyEquip, CameraPositionType::Weapon,
                                               CameraPositionType::PreviewWeapon, CameraPositionType::Offer,
                                               CameraPositionType::OfferUnit}));
    camera.clear();
    bus->FireSignal(BodyPartSlotClickSignal(7, "Equipment/Helmet", nullptr));
    Frame();
    EXPECT_EQ(camera, (std::vector<CameraPositionType>{CameraPositionType::FullBody}));
    EXPECT_TRUE(
        log->Contains("BodyPartSlot 7 click received bya camera controller change state to FullBody"));
}

TEST_F(ArsenalControllersTest, TheBackgroundShowsOnlyOnTheWayToTheArsenalAndRedrawsForASecond) {
    const auto shownTrigger = ::fox::engine::Animator::StringToHash("Show");
    int redraws = 0;
    bus->Subscribe<ui::UIBackgroundUpdateIntentSignal>(
        [&](const ui::UIBackgroundUpdateIntentSignal&) { ++redraws; }, this);
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    // Going from the main menu straight to a weapon must leave the background alone; only the
    // later step to the arsenal sets "Show".
    EXPECT_FALSE(background->_Animator->IsTriggerSet(shownTrigger));
    bus->FireSignal(ui::BackClickSignal{});
    EXPECT_TRUE(background->_Animator->IsTriggerSet(::fox::engine::Animator::StringToHash("Hide")));
    bus->FireSignal(ui::ToArsenalSignal{});
    EXPECT_TRUE(background->_Animator->IsTriggerSet(shownTrigger));
    // A hide within the second restarts the redraws: a second after the hide they end.
    for (int i = 0; i < 15; ++i) Frame();
    // Half a second of the first run has passed and 15 of its frames remain. The expected 30 shows
    // that the hide starts a full second anew, and stepping 40 frames shows that the redraws then
    // stop.
    redraws = 0;
    bus->FireSignal(ui::BackClickSignal{});
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(redraws, 30) << "one a frame for the second after the hide";
    EXPECT_FALSE(background->IsUpdating());
}

TEST_F(ArsenalControllersTest, DoneOnlyInTheWeaponUpgradeProcess) {
    const auto done = ::fox::engine::Animator::StringToHash("Done");
    // On a bus of its own: the level signals go nowhere else.
    auto own = std::make_shared<core::SignalBus>();
    // Built by hand next to the one the arsenal loaded, on the same view and panels service. Only
    // this instance hears the private bus, so the trigger can be traced to it.
    UpgradeProcessAnimationController animation(upgradeView, context, own, ui, ui);
    auto level = std::make_shared<shared::UpgradeItemLevelSharedLogicSignal>();
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    // The selection screen is open, not the process, so the level signal must pass without effect.
    own->FireSignal(level);
    EXPECT_FALSE(upgradeView->Animator()->IsTriggerSet(done));
    OpenRifleUpgradeProcess();
    own->FireSignal(level);
    EXPECT_TRUE(upgradeView->Animator()->IsTriggerSet(done));
    animation.Dispose();
    // Nothing may stay subscribed after Dispose, or the bus would go on calling a controller that
    // is finished.
    EXPECT_EQ(own->SubscriptionCount<shared::UpgradeItemLevelSharedLogicSignal>(), 0u);
}

TEST_F(ArsenalControllersTest, TheCharacterSummaryWritesFourDigits) {
    struct Case {
        std::int32_t value;
        const char* digits;
        const char* zeros;
    };
    // The zeros fill the text up to four characters: 57 takes two and 1234 or 12345 none. The
    // minus sign counts as a character, so -5 also takes two.
    for (const Case& c :
         {Case{57, "57", "00"}, Case{12345, "12345", ""}, Case{-5, "-5", "00"}, Case{1234, "1234", ""}}) {
        power->SetValue(c.value);
        EXPECT_EQ(power->_ValueText->text(), c.digits) << c.value;
        EXPECT_EQ(power->_ZeroText->text(), c.zeros) << c.value;
    }
    // Without a total power function the summary shows 0 on entering the arsenal.
    data->TotalRPData->TotalRP = nullptr;
    bus->FireSignal(ui::ToArsenalSignal{});
    EXPECT_EQ(power->_ValueText->text(), "0");
    // The value 0 is itself one digit, which leaves three zeros.
    EXPECT_EQ(power->_ZeroText->text(), "000");
}

// A press's action fires signals that re-evaluate its own screen at once, which replaces the action
// it runs from: the action, and the item it acts on, last to its end.
TEST_F(ArsenalControllersTest, PressesWhoseSignalsReevaluateTheirScreenRunToTheirEnd) {
    data->ExperienceData->Level = 3;
    Grant("SMG_VIPER", 10);
    // Builds a new controller on each call, so the answer comes from the present data and not from
    // a cached evaluation. A missing entry counts as not equipped.
    auto equipped = [this](const std::string& id) {
        auto entry = EvaluatingController<WeaponEquipProcessor>(data, bus).ItemEquip(
            Item(id)->GetData<shared::protocol::IdIntData>().get());
        return entry && entry->IsEquipped;
    };
    // The top press: bought, unlocked, then equipped at once in place of the rifle.
    bus->FireSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    Frame();
    ASSERT_EQ(WeaponUpgradeState(), "UnlockArsenalItemState");
    // The weapon was still locked before this single press, so the checks below cover the whole
    // chain from purchase to equipping.
    PressTop();
    EXPECT_TRUE(equipped("SMG_VIPER"));
    EXPECT_FALSE(equipped("RIFLE_AR"));

    // The bottom press: the rifle back in its place.
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    Frame();
    bus->FireSignal(ui::EquipButtonClickSignal{});
    Frame();
    EXPECT_TRUE(log->Contains("Try equip!"));
    EXPECT_TRUE(equipped("RIFLE_AR"));
    EXPECT_FALSE(equipped("SMG_VIPER"));
}

TEST_F(ArsenalControllersTest, DeveloperActionsNeedDeveloperMode) {
    backend::DeveloperMode::SetEnabled(false);
    // The buffer may already hold commands, so the test compares with this count instead of with
    // zero.
    const auto before = RoutedSignals().size();
    bus->FireSignal(DevEquipAllWeaponsSignal{});
    bus->FireSignal(ui::BuyUpgradeDevSignal{});
    EXPECT_EQ(RoutedSignals().size(), before);
    EXPECT_TRUE(log->Contains("DevEquipAllWeaponsSignal ignored: developer mode is off"));
    EXPECT_TRUE(log->Contains("BuyUpgradeDevSignal ignored: developer mode is off"));

    backend::DeveloperMode::SetEnabled(true);
    bus->FireSignal(ui::WeaponClickSignal{Item("RIFLE_AR")});
    bus->FireSignal(ui::BuyUpgradeDevSignal{});
    bus->FireSignal(DevEquipAllWeaponsSignal{});
    // The switch is global, so it is turned off again before the results are checked.
    backend::DeveloperMode::SetEnabled(false);
    EXPECT_TRUE(log->Contains("Try Equip it all!"));
    // At least two new commands are needed, so a single routed command would not pass for both
    // developer actions.
    EXPECT_GT(RoutedSignals().size(), before + 1);
}

}  // namespace
}  // namespace fox::menu::testing
