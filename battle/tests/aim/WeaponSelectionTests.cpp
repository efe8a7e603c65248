/*
 * Tests the weapon selection panel from unit creation to what the player sees and sends. The
 * fixture builds a HUD with slots, an inventory and an action state machine, and registers the UI
 * and the logger in the container. A test changes that data if it needs to, loads the service and
 * then fires the unit's creation signal, which makes the panel's controller. From there, taps come
 * out as switch signals collected in a list, while ammunition and reload changes show in texts and
 * colours. The last test drives the consumables panel directly, without the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/aim/selection/WeaponSelectionUIGameContextService.h"
#include "battle/common/movement/BattleUIButtonView.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "ui/signals/ClickSignals.h"

namespace fox::battle::aim {
namespace {

using engine::GameObject;
using Constructs =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

// A reload that does nothing, so a test can enter the reload state without touching the clip; what
// is then seen comes from the state alone.
class QuietReload final : public rt::Object, public weapons::IReloadLogic {
    FOX_INLINE_CLASS(QuietReload, "Tests.Selection.QuietReload", rt::Object, weapons::IReloadLogic)
public:
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}
    float Duration() const override { return 1; }
};

// Collects errors and warnings in one list and drops plain messages, so a check on the list's size
// also fails on an unexpected error.
class WarningsLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(WarningsLogger, "Tests.Selection.WarningsLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view m) override { Warnings.emplace_back(m); }
    void LogWarning(std::string_view m) override { Warnings.emplace_back(m); }
    std::vector<std::string> Warnings;
};

// The consumable's button: what the node's observer hands it each frame.
class RecordingButton final : public movement::BattleUIButtonView {
    FOX_INLINE_CLASS(RecordingButton, "Tests.Selection.RecordingButton", movement::BattleUIButtonView)
public:
    void UpdateView(const std::shared_ptr<rt::Object>& data) override {
        // The base view is updated as usual; the pointer is kept afterwards so that a test can
        // compare it with the item's own data by identity.
        movement::BattleUIButtonView::UpdateView(data);
        Updates.push_back(data);
    }
    std::vector<std::shared_ptr<rt::Object>> Updates;
};

// A player whose selected set holds a rifle (primary), a pistol that also says "Primary" but is the
// additional weapon, a shotgun (secondary) and a grenade; the HUD has a slot for each kind.
class WeaponSelectionTest : public battle::testing::BattleServicesTest {
protected:
    WeaponSelectionTest() : BattleServicesTest(4) {
        room_->fake.inRoom = true;
        hud_ = GameObject::Create("Hud")->AddComponent<ui::GameHudPanel>();
        // The order of creation is the order of the controllers: 0 primary, 1 secondary, 2
        // grenade, 3 the slot of another kind. Tests address the slots by these indices.
        primary_ = Slot("Weapon/Ranged/Primary", true);
        secondary_ = Slot("Weapon/Ranged/Secondary", true);
        grenadeAmmo_ = Slot("Consumable/Grenade", true);
        Slot("Other", false);
        ui_->AddPanel(hud_);
        // Both are registered here so that the container holds them before a test loads the
        // service.
        container().RegisterInstance(ui_);
        container().RegisterInstance<core::ILogger>(logger_);

        rifle_ = Gun(1, "RIFLE", "Weapon/Ranged/Primary/Rifle");
        // The group path contains "Primary" although the gun is an additional weapon, so sorting
        // by that word alone would put it in the rifle's slot.
        pistol_ = Gun(2, "PISTOL", "Weapon/Additional/Primary/Pistol");
        shotgun_ = Gun(3, "SHOTGUN", "Weapon/Ranged/Secondary/Shotgun");
        auto grenade = matchnet::test::ItemBuilder{4, "FRAG", "Consumable/Grenade/Frag"}.Build();
        grenade_ = std::make_shared<shared::protocol::ConsumableGamePlayData>();
        grenade->Add(grenade_);
        auto set = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(11),
            std::make_shared<shared::protocol::EquipmentData>(
                1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{matchnet::test::Entry(1),
                                                                          matchnet::test::Entry(2),
                                                                          matchnet::test::Entry(3),
                                                                          matchnet::test::Entry(4)}),
            std::make_shared<shared::protocol::DefaultSelectedData>(true)});
        // The group is the key under which the constructs are listed, and the selected equipment
        // is made from the same one, so both lead to the same list.
        auto group = set->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>();
        for (const auto& item : {rifle_, pistol_, shotgun_})
            constructs_->ListFor(group).push_back(std::make_shared<matchnet::protocol::WeaponConstructData>(
                item, matchnet::protocol::ItemList{}));
        // The rifle is in hand at the start. The list order gives the weapon indices used in the
        // tests: 0 rifle, 1 pistol, 2 shotgun.
        constructs_->SetActiveItem(constructs_->ListFor(group)[0]);
        inventory_ = std::make_shared<shared::protocol::Inventory>(
            matchnet::protocol::ItemList{rifle_, pistol_, shotgun_, grenade, set});
        selected_ = std::make_shared<matchnet::protocol::SelectedEquipmentData>(group);
        // The machine is captured as a shared pointer of its own, so the provider keeps it alive
        // and does not reach back into the fixture.
        state_->SetDataMachine([m = machine_] { return std::shared_ptr<rt::Object>(m); });
    }

    // A slot with its card; the card has an ammunition view only when asked.
    std::vector<AmmoView*> Slot(const std::string& itemType, bool ammo) {
        auto* setup = GameObject::Create(itemType, hud_->transform())->AddComponent<ui::NodeSetupView>();
        setup->ItemType = itemType;
        auto* card = GameObject::Create("Card", setup->transform())->AddComponent<ui::ItemWidgetView>();
        card->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* background =
            GameObject::Create("Background", card->transform())->AddComponent<BackgroundView>();
        background->_image =
            engine::Ref<engine::Image>(background->gameObject()->AddComponent<engine::Image>());
        // An empty list means a card without an ammunition view; indexing the result is valid just
        // for slots made with one.
        if (!ammo) return {};
        auto* view = GameObject::Create("Ammo", card->transform())->AddComponent<AmmoView>();
        view->CurrentCount = engine::Ref<engine::Text>(view->gameObject()->AddComponent<engine::Text>());
        return {view};
    }
    // Builds a gun with a full clip of 10, so each round is 10 % of the clip and tests set a low
    // clip by lowering InClip.
    std::shared_ptr<shared::protocol::Item> Gun(std::int32_t id, const std::string& name,
                                                const std::string& group) {
        auto item = matchnet::test::ItemBuilder{id, name, group}.Build();
        auto gun = std::make_shared<shared::protocol::GunGamePlayData>();
        gun->Ammunition->ClipSize = 10;
        gun->Ammunition->InClip = 10;
        item->Add(gun);
        return item;
    }
    static std::shared_ptr<shared::protocol::GunGamePlayData> GunOf(
        const std::shared_ptr<shared::protocol::Item>& item) {
        return item->GetData<shared::protocol::GunGamePlayData>();
    }

    // Units differ in id, driver and locality but share the inventory, selection, constructs and
    // state of the fixture. A unit that is turned down in a test is therefore turned down for its
    // driver or locality, not for missing equipment.
    std::shared_ptr<shared::protocol::UnitData> Unit(std::int32_t id, shared::protocol::DriverType driver,
                                                     bool local) {
        return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::InventorySharedData>(inventory_),
            std::make_shared<shared::protocol::DriverData>(0, driver),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([local] { return local; })),
            selected_, constructs_, state_, std::make_shared<shared::protocol::MoveData>()});
    }
    // Has to run before CreatePlayer, because the service learns of the unit from the creation
    // signal. Changes to the equipment or the cards that should be present at creation go before
    // both. It also starts recording the target of each switch signal.
    std::shared_ptr<WeaponSelectionUIGameContextService> Load() {
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            WeaponSelectionUIGameContextService>(container());
        links_ += bus_->SubscribeScoped<weapons::SwitchWeaponSignal>(
            [this](const std::shared_ptr<weapons::SwitchWeaponSignal>& s) {
                targets_.push_back(s->TargetId);
            },
            this);
        return service_;
    }
    void CreatePlayer() {
        bus_->FireSignal(
            std::make_shared<DataCreatedSignal>(Unit(0, shared::protocol::DriverType::User, true)));
    }
    // The entry must not be null, as the one at index 3 is; an entry that is not a gun controller
    // makes the reference cast throw std::bad_cast.
    GunBattleItemWidgetController& Node(std::size_t i) {
        return dynamic_cast<GunBattleItemWidgetController&>(*service_->Controller()->GroupControllers()[i]);
    }
    // Moves the shared state machine into or out of reloading. The state carries id 0, the id of
    // the unit made by CreatePlayer.
    void Reload(bool on) {
        if (on)
            machine_->ChangeState(std::make_shared<weapons::ReloadState>(
                std::make_shared<QuietReload>(), bus_, std::make_shared<shared::protocol::IdIntData>(0)));
        else
            machine_->ChangeState<weapons::IdleState>();
    }

    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<WarningsLogger> logger_ = std::make_shared<WarningsLogger>();
    ui::GameHudPanel* hud_ = nullptr;
    std::vector<AmmoView*> primary_, secondary_, grenadeAmmo_;
    std::shared_ptr<shared::protocol::Item> rifle_, pistol_, shotgun_;
    std::shared_ptr<shared::protocol::ConsumableGamePlayData> grenade_;
    std::shared_ptr<shared::protocol::Inventory> inventory_;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> selected_;
    std::shared_ptr<Constructs> constructs_ = std::make_shared<Constructs>();
    std::shared_ptr<weapons::ActionStateMachine> machine_ = std::make_shared<weapons::ActionStateMachine>();
    std::shared_ptr<shared::protocol::StateData> state_ = std::make_shared<shared::protocol::StateData>();
    std::shared_ptr<WeaponSelectionUIGameContextService> service_;
    std::vector<std::int32_t> targets_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(WeaponSelectionTest, OnlyTheFirstLocalUserUnitGetsThePanel) {
    auto service = Load();
    // A local bot and then a remote user: each meets one of the two conditions, and neither gets a
    // controller.
    bus_->FireSignal(std::make_shared<DataCreatedSignal>(Unit(10, shared::protocol::DriverType::Bot, true)));
    bus_->FireSignal(
        std::make_shared<DataCreatedSignal>(Unit(20, shared::protocol::DriverType::User, false)));
    EXPECT_EQ(service->Controller(), nullptr);
    CreatePlayer();
    auto* first = service->Controller();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GroupControllers().size(), 4u);
    EXPECT_EQ(first->GroupControllers()[3], nullptr);  // a slot of another kind
    // A second local user, arriving through a change of driver, leaves the existing controller in
    // place; the same pointer is expected.
    bus_->FireSignal(ChangeDriverSignal{Unit(30, shared::protocol::DriverType::User, true)});
    EXPECT_EQ(service->Controller(), first);
}

TEST_F(WeaponSelectionTest, ATapAsksForTheOtherWeaponAndTheAdditionalOneNeverEntersTheMap) {
    Load();
    CreatePlayer();
    const auto& map = service_->Controller()->WeaponSwitchMap();
    // Slot 0 leads to list index 0, the rifle, and slot 1 to index 2, the shotgun. Index 1 is the
    // pistol and is absent.
    EXPECT_EQ(map, (std::map<std::int32_t, std::int32_t>{{0, 0}, {1, 2}}));

    bus_->FireSignal(ui::ItemActivationClickSignal{"Weapon"});
    bus_->FireSignal(ui::ItemActivationClickSignal{"Weapon"});  // before the switch is allowed
    // Asking does not change the current weapon, so the second tap asks for index 2 again. Once
    // the switch is allowed the shotgun counts as held, and the next tap asks for 0.
    EXPECT_EQ(targets_, (std::vector<std::int32_t>{2, 2}));
    bus_->FireSignal(
        std::make_shared<weapons::SwitchWeaponAllowed>(std::make_shared<shared::protocol::IdIntData>(0)));
    bus_->FireSignal(ui::ItemActivationClickSignal{"Weapon"});
    EXPECT_EQ(targets_, (std::vector<std::int32_t>{2, 2, 0}));
    links_.Reset();
}

TEST_F(WeaponSelectionTest, ATapWithoutAWeaponForTheOtherSlotSendsNothingAndWarns) {
    // The shotgun was added last, so this removes it and leaves the secondary slot without a
    // weapon. It has to happen before the controller is made.
    constructs_->ListFor(selected_->EquipmentItemDataGroup()).pop_back();  // no secondary
    Load();
    CreatePlayer();
    bus_->FireSignal(ui::ItemActivationClickSignal{"Weapon"});
    EXPECT_TRUE(targets_.empty());
    ASSERT_EQ(logger_->Warnings.size(), 1u);
    links_.Reset();
}

TEST_F(WeaponSelectionTest, ALowClipWarnsOnTheActiveGunOnlyOncePerClip) {
    // 4 of 10 is on the limit, and the limit itself counts as low. The shotgun with 1 of 10 is
    // lower still, but it must stay quiet while it is not in hand.
    GunOf(rifle_)->Ammunition->InClip = 4;  // exactly 40 %
    GunOf(shotgun_)->Ammunition->InClip = 1;
    Load();
    CreatePlayer();
    EXPECT_TRUE(Node(0).WarningRunning());
    EXPECT_FALSE(Node(1).WarningRunning());  // not in hand
    step().RunFor(0.5);
    EXPECT_EQ(primary_[0]->CurrentCount->text(), "4");

    // Entering the reload stops the blinking at once and restores the normal colour, with no frame
    // run in between.
    Reload(true);
    EXPECT_FALSE(Node(0).WarningRunning());
    // The first background found belongs to the primary slot, which was created first under the
    // HUD.
    auto* background = hud_->gameObject()->GetComponentsInChildren<BackgroundView>(true)[0];
    const auto& settings = *core::SettingsGameService().GetSettings<SelectionItemUISettings>();
    EXPECT_EQ(background->Image()->color(), settings.NormalAmmoColor);
    Reload(false);  // a new clip may blink again
    EXPECT_TRUE(Node(0).WarningRunning());
    // Runs past the whole series of ticks with half a second to spare. The blinking then rests on
    // the low colour, because the clip is still at 4.
    step().RunFor(settings.OneTickDuration * static_cast<float>(settings.TickCount) + 0.5f);
    EXPECT_EQ(background->Image()->color(), settings.LowAmmoColor);

    // 5 of 10 is above the limit, so the warning ends and the normal colour returns without a
    // reload.
    GunOf(rifle_)->Ammunition->InClip = 5;
    step().RunFor(0.5);
    EXPECT_FALSE(Node(0).WarningRunning());
    EXPECT_EQ(background->Image()->color(), settings.NormalAmmoColor);
}

TEST_F(WeaponSelectionTest, AConsumableCountOfOneIsLowAndANodeWithoutAmmoViewsObservesNothing) {
    // The secondary slot's card loses its ammunition view.
    engine::Object::DestroyImmediate(secondary_[0]->gameObject());
    // The button goes on the grenade's card, beside the ammunition view, and is there before the
    // service is loaded.
    auto* button =
        GameObject::Create("Button", grenadeAmmo_[0]->transform()->parent())->AddComponent<RecordingButton>();
    // Consumables are judged by count and not by a share of a clip: 1 is shown in the low colour,
    // 2 in the normal one.
    grenade_->CurrentCount = 1;
    Load();
    CreatePlayer();
    EXPECT_FALSE(Node(1).Observing());
    EXPECT_TRUE(Node(0).Observing());
    step().StepFrames(3);
    auto* count = grenadeAmmo_[0];
    EXPECT_EQ(count->CurrentCount->text(), "1");
    EXPECT_EQ(count->CurrentCount->color(), count->LowCountColor);
    grenade_->CurrentCount = 2;
    step().StepFrames(2);
    EXPECT_EQ(count->CurrentCount->text(), "2");
    EXPECT_EQ(count->CurrentCount->color(), count->NormalCountColor);
    // The button follows the item's data every frame from the observer's second pass on.
    ASSERT_GE(button->Updates.size(), 3u);
    // Compares pointers, so a copy with equal values would fail: the button must get the live data
    // object.
    for (const auto& data : button->Updates) EXPECT_EQ(data, grenade_);
}

TEST_F(WeaponSelectionTest, TheConsumablesPanelShadesACooldownAndCountsWhatIsLeft) {
    auto* widget = GameObject::Create("Widget")->AddComponent<ui::ConsumableWidgetView>();
    auto* shade = GameObject::Create("Shade", widget->transform())->AddComponent<ui::CoolDawnView>();
    shade->_Image = engine::Ref<engine::Image>(shade->gameObject()->AddComponent<engine::Image>());
    auto* counter = GameObject::Create("Counter", widget->transform())->AddComponent<ui::CounterView>();
    counter->_Text = engine::Ref<engine::Text>(counter->gameObject()->AddComponent<engine::Text>());
    grenade_->CurrentCount = 2;
    grenade_->NetworkInventoryCount = 3;
    ConsumablesPanelController panel;
    // The widget is stored under item id 4. Update, the cooldown descriptor and the reset below
    // have to use the same id to reach it.
    panel.AddWidget(4, widget, grenade_);
    panel.Update(4);
    // The text is the current count, then the count in the networked inventory: 2 and 3.
    EXPECT_EQ(counter->Text(), "2/3");

    shared::ItemCooldownDef cooldown;
    cooldown.Cooldown = 1.0f;
    // The first id is the unit's and the second the item's; the 4 is what ties the cooldown to the
    // widget.
    matchnet::match::UnitItemDescriptor grenade(std::make_shared<shared::protocol::IdIntData>(0),
                                                std::make_shared<shared::protocol::IdIntData>(4));
    panel.SetCooldown(grenade, cooldown);
    step().RunFor(0.5);
    EXPECT_TRUE(shade->gameObject()->activeSelf());
    // Half of a one-second cooldown has passed, so half of the shade is left; the tolerance covers
    // the length of a frame.
    EXPECT_NEAR(shade->_Image->fillAmount(), 0.5f, 0.05f);
    // 0.5 + 0.7 = 1.2 s is beyond the cooldown, which has then ended by itself and hidden the
    // shade.
    step().RunFor(0.7);
    EXPECT_FALSE(panel.CoolingDown(4));
    EXPECT_FALSE(shade->gameObject()->activeSelf());

    panel.SetCooldown(grenade, cooldown);
    // No time is run between the start and the reset, so the cleared shade comes from the reset
    // and not from the cooldown running out.
    panel.ResetCoolDown(4);
    EXPECT_FALSE(panel.CoolingDown(4));
    EXPECT_FLOAT_EQ(shade->_Image->fillAmount(), 0.0f);
    panel.Dispose();
}

}  // namespace
}  // namespace fox::battle::aim
