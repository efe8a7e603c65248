/*
 * Exercises equipment sets from two ends: the service that keeps each unit's selected set, and the
 * panel whose buttons choose one. The service tests announce a unit with a creation signal, then
 * fire requests, server signals or snapshots on the bus and read the outcome from the unit's own
 * data objects, a recording sender and a logger that keeps its lines. The panel tests assemble the
 * button prefab in code, give the controllers a player's data group and look at the resulting
 * buttons and frames. Results are read straight after a signal is fired, so the tests count on the
 * bus delivering before FireSignal returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/PistolService.h"
#include "battle/equipment/EquipmentGameContextService.h"
#include "battle/equipment/EquipmentGameController.h"
#include "battle/equipment/EquipmentSelectionControllers.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/logging/ILogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::battle::equipment {
namespace {

using WeaponEquipment =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

// Keeps each severity in its own list, so a test can count errors without ordinary lines getting
// in the way. The views are copied into strings because the text behind them need not outlive the
// call.
class LinesLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(LinesLogger, "Tests.Equipment.LinesLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view m) override { Lines.emplace_back(m); }
    void LogError(std::string_view m) override { Errors.emplace_back(m); }
    void LogWarning(std::string_view m) override { Warnings.emplace_back(m); }
    std::vector<std::string> Lines, Errors, Warnings;
};

// GunGamePlayData is the one thing that makes a weapon a gun here. The place sent over the network
// counts guns only, so this flag decides the expected numbers.
std::shared_ptr<shared::protocol::Item> Weapon(std::int32_t id, const std::string& name,
                                               const std::string& group, bool gun) {
    auto item = matchnet::test::ItemBuilder{id, name, group}.Build();
    if (gun) item->Add(std::make_shared<shared::protocol::GunGamePlayData>());
    return item;
}

// A set carries two ids: that of the item and that of the equipment. Set 2 is item 12, and the
// tests expect one or the other depending on the field they read.
std::shared_ptr<shared::protocol::Item> SetItem(std::int32_t itemId, std::int32_t equipmentId,
                                                std::vector<std::int32_t> weapons, bool isDefault) {
    rt::List<std::shared_ptr<shared::protocol::ItemEquip>> entries;
    for (auto w : weapons) entries.push_back(matchnet::test::Entry(w));
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(itemId),
        std::make_shared<shared::protocol::EquipmentData>(equipmentId, entries),
        std::make_shared<shared::protocol::DefaultSelectedData>(isDefault)});
}

// A player's items: a knife (no gun), a rifle, a pistol and a shotgun; set 1 (default) holds the rifle
// and the pistol, set 2 the knife and the shotgun.
matchnet::protocol::ItemList Items() {
    return {Weapon(1, "KNIFE", "Weapon/Melee/Knife", false),
            Weapon(2, "RIFLE", "Weapon/Ranged/Primary/Rifle", true),
            Weapon(3, "PISTOL", "Weapon/Ranged/Additional/Pistol", true),
            Weapon(4, "SHOTGUN", "Weapon/Ranged/Primary/Shotgun", true),
            SetItem(11, 1, {2, 3}, true),
            SetItem(12, 2, {1, 4}, false)};
}

// The parts of a unit, held by the same shared pointers that go into its UnitData. What the
// service writes there can be read here without a lookup, and a copy of Unit still refers to the
// same parts.
struct Unit {
    std::shared_ptr<shared::protocol::UnitData> data;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> selected =
        std::make_shared<matchnet::protocol::SelectedEquipmentData>();
    std::shared_ptr<shared::protocol::SwitchGunData> switchGun =
        std::make_shared<shared::protocol::SwitchGunData>();
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> health =
        std::make_shared<shared::protocol::MaxHealthEquipmentMapData>();
    std::shared_ptr<WeaponEquipment> weapons = std::make_shared<WeaponEquipment>();
    std::shared_ptr<weapons::ActionStateMachine> machine = std::make_shared<weapons::ActionStateMachine>();

    // Gives the equipment id, not the item id, and -1 while no set is selected or the selected one
    // has no equipment data. The sets built here have positive ids, so -1 can't be mistaken for
    // one.
    std::int32_t SelectedId() const {
        const auto& set = selected->EquipmentItemDataGroup();
        return set && set->EquipmentData ? set->EquipmentData->EquipmentId : -1;
    }
};

// Builds a unit with nothing selected yet: choosing the default set is left to the service, which
// is what the first test checks.
Unit MakeUnit(std::int32_t id, bool current) {
    Unit u;
    auto inventory = std::make_shared<shared::protocol::Inventory>(Items());
    auto sets = std::make_shared<matchnet::protocol::EquipmentsInventoryData>();
    // An item that yields no set group is skipped, so the list holds just the sets, in inventory
    // order.
    for (const auto& item : inventory->Items())
        if (auto set = item->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>())
            sets->Equipments.push_back(set);
    auto state = std::make_shared<shared::protocol::StateData>();
    // The machine is captured by shared pointer, so StateData hands out the very machine whose
    // state a test changes later, and keeps it alive.
    state->SetDataMachine([m = u.machine] { return std::shared_ptr<rt::Object>(m); });
    // Idle is the state in which snapshots may move a remote unit; a test that wants them held
    // back changes it.
    u.machine->ChangeState<weapons::IdleState>();
    // Passing the members of u, not fresh objects, is what lets the tests see the service's
    // writes.
    u.data = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::InventorySharedData>(inventory), sets, u.selected, u.weapons,
        std::make_shared<shared::protocol::CurrentClientData>(current), u.health, u.switchGun, state});
    return u;
}

// Loads the real service into the test container and records both what it announces on the bus and
// what it sends to the network.
class EquipmentServiceTest : public battle::testing::BattleServicesTest {
protected:
    EquipmentServiceTest() {
        room_->fake.inRoom = true;
        // The sender and the logger are registered before the service is loaded, so they are there
        // when its dependencies are resolved.
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        container().RegisterInstance<core::ILogger>(logger_);
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<EquipmentGameContextService>(
                container());
        // Records the unit's id, not the set's: a change of set on unit 0 adds a 0.
        links_ += bus_->SubscribeScoped<weapons::EquipmentSelectedSignal>(
            [this](const weapons::EquipmentSelectedSignal& s) { selected_.push_back(s.Data->Id); }, this);
        // Hears these signals whoever fires them, the service or Select. A test that reads fired_
        // as the service's work must therefore not call Select.
        links_ += bus_->SubscribeScoped<matchnet::protocol::SelectWeaponNetworkSignal>(
            [this](const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& s) {
                fired_.push_back(s);
            },
            this);
    }

    // By the time the Unit is returned the service has already handled its creation, so the
    // default set is selected and selected_ has an entry for it.
    Unit Create(std::int32_t id, bool current) {
        Unit u = MakeUnit(id, current);
        bus_->FireSignal(std::make_shared<DataCreatedSignal>(u.data));
        return u;
    }
    // One snapshot object fills both arguments of the signal, so the entries under test are the
    // same in each.
    void Snapshot(std::vector<std::shared_ptr<matchnet::protocol::EquipmentSnapshotData>> entries) {
        auto s = std::make_shared<matchnet::protocol::TeamDeathMatchModeSnapshot>();
        s->EquipmentSnapshot = std::move(entries);
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>>(
                s, s));
    }
    // An empty optional stands for a field the snapshot did not carry, which is different from a
    // 0: weapon 0 is a real place among the guns.
    static std::shared_ptr<matchnet::protocol::EquipmentSnapshotData> Entry(
        std::int32_t unit, std::optional<std::int32_t> set, std::optional<std::int32_t> weapon,
        std::optional<std::int32_t> previous) {
        auto e = std::make_shared<matchnet::protocol::EquipmentSnapshotData>();
        e->Id = std::make_shared<shared::protocol::IdIntData>(unit);
        e->CurrentEquipmentId = set;
        e->CurrentWeaponId = weapon;
        e->PreviousWeaponId = previous;
        return e;
    }
    // Plays the server's part by firing on the bus directly, so nothing passes through the
    // recording sender. The one weapon value fills both weapon arguments.
    void Select(std::int32_t unit, std::int32_t set, std::int32_t weapon = 0) {
        bus_->FireSignal(std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
            std::make_shared<shared::protocol::IdIntData>(unit), set, weapon, weapon, 3));
    }

    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<LinesLogger> logger_ = std::make_shared<LinesLogger>();
    std::shared_ptr<EquipmentGameContextService> service_;
    std::vector<std::int32_t> selected_;
    std::vector<std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>> fired_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(EquipmentServiceTest, AUnitStartsInItsDefaultSetWithItsPrimaryInHand) {
    Unit u = Create(0, true);
    EXPECT_EQ(u.SelectedId(), 1);
    // Creation alone announces the selection, exactly once.
    EXPECT_EQ(selected_, std::vector<std::int32_t>{0});
    ASSERT_TRUE(u.weapons->ActiveItem());
    // Item 2 is the rifle. Set 1 lists items 2 and 3, and the rifle is the one in the Primary
    // group, while the pistol is in Additional.
    EXPECT_EQ(u.weapons->ActiveItem()->Weapon->GetData<shared::protocol::IdIntData>()->Id, 2);
    // The weapons are filed under the selected set's own group, so the selection and the weapon
    // data have to agree on it.
    ASSERT_NE(u.weapons->Find(u.selected->EquipmentItemDataGroup()), nullptr);
}

// A local request goes out to the server and leaves the unit as it was; the set changes when the
// server's signal arrives.
TEST_F(EquipmentServiceTest, TheLocalChoiceIsSentWithThePrimarysPlaceAmongTheGuns) {
    Unit u = Create(0, true);
    bus_->FireSignal(
        weapons::SelectEquipmentRequestSignal{std::make_shared<shared::protocol::IdIntData>(0), 2});
    auto sent = sender_->Of<matchnet::protocol::SelectWeaponNetworkSignal>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->EquipmentId, 2);
    // Set 2 lists items 1 and 4. Counting every weapon would give the shotgun place 1, counting
    // guns gives 0.
    EXPECT_EQ(sent[0]->SelectedWeaponId, 0);  // the knife has no gun: the shotgun is gun 0
    EXPECT_EQ(sent[0]->PreviousWeaponId, 0);
    EXPECT_EQ(sent[0]->SignalId, -1);
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_FALSE(sender_->sent[0].localSendBack);
    ASSERT_FALSE(logger_->Lines.empty());
    // A search with rfind from position 0 can match only at the start, so this checks the prefix
    // and leaves the data after the brace free.
    EXPECT_EQ(
        logger_->Lines.back().rfind(
            "Send GameServerProtocol.Sources.Signals.SelectWeaponNetworkSignal over network with data {", 0),
        0u)
        << logger_->Lines.back();
    EXPECT_EQ(u.SelectedId(), 1);  // until the server answers

    // The unit has no set 9: the request is logged as one error and nothing more is sent, so the
    // count stays at 1.
    bus_->FireSignal(
        weapons::SelectEquipmentRequestSignal{std::make_shared<shared::protocol::IdIntData>(0), 9});
    EXPECT_EQ(sender_->sent.size(), 1u);
    EXPECT_EQ(logger_->Errors.size(), 1u);
}

TEST_F(EquipmentServiceTest, TheServersSignalChangesTheSetOnlyWhenItDiffers) {
    Unit u = Create(0, true);
    // Creation already recorded a 0 for the default set; without clearing it the check for silence
    // below would fail.
    selected_.clear();
    // Set 1 is the current one, so the server's repeat of it must not be announced again.
    Select(0, 1);
    EXPECT_TRUE(selected_.empty());
    Select(0, 2);
    EXPECT_EQ(u.SelectedId(), 2);
    // This field takes the item's id: set 2 is item 12. SelectedId above gives the equipment id of
    // the same set.
    EXPECT_EQ(u.health->EquippedSetId, 12);
    EXPECT_EQ(selected_, std::vector<std::int32_t>{0});
    // An id the unit doesn't own leaves the former set in place and logs one error.
    Select(0, 9);
    EXPECT_EQ(u.SelectedId(), 2);
    EXPECT_EQ(logger_->Errors.size(), 1u);
}

TEST_F(EquipmentServiceTest, SnapshotsMoveOnlyRemoteUnitsThatAreNotSwitching) {
    Create(0, true);
    Unit remote = Create(10, false);
    // The last entry names set 2 while the unit is still in set 1, and even so nothing is fired:
    // the weapon's place decides here, and 0 is already the wanted one.
    Snapshot({Entry(0, 2, 1, 0), Entry(10, 2, std::nullopt, 0), Entry(20, 2, 1, 0), Entry(10, 2, 0, 0)});
    EXPECT_TRUE(fired_.empty());  // local, incomplete, unknown, and the weapon already wanted (none: 0)

    // What counts is which state the machine is in, so the state can be built with null arguments.
    remote.machine->ChangeState(std::make_shared<weapons::SwitchWeaponState>(nullptr, nullptr));
    Snapshot({Entry(10, 2, 1, 0)});
    EXPECT_TRUE(fired_.empty());
    remote.machine->ChangeState<weapons::IdleState>();
    // The same entry as before now gets through, so being held back while switching left no trace
    // that would make it look already handled.
    Snapshot({Entry(10, 2, 1, 0)});
    ASSERT_EQ(fired_.size(), 1u);
    EXPECT_EQ(fired_[0]->UnitId->Id, 10);
    EXPECT_EQ(fired_[0]->EquipmentId, 2);
    EXPECT_EQ(fired_[0]->SelectedWeaponId, 1);
    // The same id as on a local request, where the signal also comes from the client and not from
    // the server.
    EXPECT_EQ(fired_[0]->SignalId, -1);
    EXPECT_EQ(remote.SelectedId(), 2);  // routed like the server's own signal
    EXPECT_EQ(logger_->Lines.back().rfind("<color=blue>Signal from snap => select weapon local signal: {", 0),
              0u);

    // The set is unknown, so the selection stays at 2 and an error is logged.
    Snapshot({Entry(10, 5, 1, 0)});  // a set the unit lacks
    EXPECT_EQ(remote.SelectedId(), 2);
    EXPECT_FALSE(logger_->Errors.empty());
}

// The second unit has the same id but its own data objects. The snapshot must reach the new ones,
// so the records of the first may not linger beside them.
TEST_F(EquipmentServiceTest, AUnitCreatedAgainReplacesItsRecordsWithAWarning) {
    Create(10, false);
    Unit again = Create(10, false);
    EXPECT_NE(std::find(logger_->Warnings.begin(), logger_->Warnings.end(),
                        "Unit 10 was created again: its equipment records are replaced"),
              logger_->Warnings.end());
    Snapshot({Entry(10, 2, 1, 0)});
    EXPECT_EQ(again.SelectedId(), 2);
}

// --- the pistol flag -------------------------------------------------------------------------------

TEST_F(EquipmentServiceTest, ThePistolFlagFollowsTheLocalPlayersRequests) {
    auto pistol =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<weapons::PistolService>(container());
    Create(0, true);
    Create(10, false);
    auto local = std::make_shared<shared::protocol::IdIntData>(0);
    bus_->FireSignal(
        weapons::SwitchWeaponRequestSignal{true, std::make_shared<shared::protocol::IdIntData>(10)});
    EXPECT_FALSE(pistol->IsPistolActive());
    bus_->FireSignal(weapons::SwitchWeaponRequestSignal{true, local});
    EXPECT_TRUE(pistol->IsPistolActive());
    // A reload request from the same unit, carrying false, takes the flag down without another
    // switch request.
    bus_->FireSignal(std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(local, false));
    EXPECT_FALSE(pistol->IsPistolActive());
}

// --- the selection panel ----------------------------------------------------------------------------

template <class V>
V* Child(engine::GameObject* parent, EquipmentItemView* item) {
    // The child is both parented in the scene and added to the item, since the tests reach it
    // through the item's GetView. The template keyword is needed because the expression before it
    // depends on V.
    auto* view =
        engine::GameObject::Create(rt::TypeOf<V>().Name(), parent->transform())->template AddComponent<V>();
    item->AddView(view);
    return view;
}

// Supplies the scene side: a prefab for one set's button and a panel with a host view for the
// buttons. The controllers are left to each test, as each needs a different player.
class EquipmentPanelTest : public battle::testing::BattleServicesTest {
protected:
    EquipmentPanelTest() {
        // Registered under the path the view class itself names, so the controllers load this
        // hand-built button. It has to be in place before a test constructs one.
        engine().resources().RegisterPrefab(EquipmentItemView::Asset.FullPath(),
                                            [](engine::GameObject& root) {
                                                auto* item = root.AddComponent<EquipmentItemView>();
                                                Child<SelectEquipmentButton>(&root, item);
                                                Child<EquipmentIndexTextView>(&root, item);
                                                Child<EquipmentItemLockStateView>(&root, item);
                                                Child<EquipmentItemUnlockStateView>(&root, item);
                                                Child<DefaultSelectedView>(&root, item);
                                                Child<SelectFrameView>(&root, item);
                                            });
        panel_ = engine::GameObject::Create("Panel")->AddComponent<EquipmentSelectionPanel>();
        auto* host =
            engine::GameObject::Create("Host", panel_->transform())->AddComponent<EquipmentItemsHostView>();
        // Adding the host to the panel is what lets GetView find it later.
        panel_->AddView(host);
    }

    // A player with sets of these ids (the first the default and selected).
    std::shared_ptr<EquipmentSelectionDataGroup> Player(std::vector<std::int32_t> ids) {
        matchnet::protocol::ItemList items;
        // Set id 4 becomes item 104, so the two ids can't be confused. The sets hold no weapons,
        // as the buttons don't need them.
        for (std::size_t i = 0; i < ids.size(); ++i)
            items.push_back(SetItem(100 + ids[i], ids[i], {}, i == 0));
        // Kept in the fixture so that a test can add sets after its controller has been built.
        inventory_ = std::make_shared<shared::protocol::Inventory>(items);
        auto group = std::make_shared<EquipmentSelectionDataGroup>();
        group->InventorySharedData = std::make_shared<shared::protocol::InventorySharedData>(inventory_);
        // The selection starts on the first item's group, so ids must name at least one set.
        group->SelectedEquipmentSharedData = std::make_shared<matchnet::protocol::SelectedEquipmentData>(
            items[0]->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>());
        return group;
    }
    static bool Framed(const EquipmentSelectionViewController& b) {
        return b.View()->GetView<SelectFrameView>()->PrevState();
    }

    // The controllers receive its address. They are locals of the tests, so they are gone before
    // the fixture's members are.
    core::ResourceLoaderService resources_;
    std::shared_ptr<LinesLogger> logger_ = std::make_shared<LinesLogger>();
    std::shared_ptr<shared::protocol::Inventory> inventory_;
    // A plain pointer to a scene component; the fixture doesn't own or delete it.
    EquipmentSelectionPanel* panel_ = nullptr;
};

TEST_F(EquipmentPanelTest, OneButtonPerSetNumberedFromOneWithTheFrameOnTheSelectedSet) {
    auto player = Player({1, 2, 3});
    EquipmentSelectionDataGroupViewController buttons(player, logger_, panel_, &resources_);
    buttons.UpdateController();
    ASSERT_EQ(buttons.Buttons().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& b = *buttons.Buttons()[i];
        EXPECT_EQ(b.EquipmentId(), static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(b.View()->GetView<EquipmentIndexTextView>()->Text, std::to_string(i + 1));
        // The frame follows the selection and the view below follows the default flag. Here set 1
        // is both, so each is on for the first button alone.
        EXPECT_EQ(Framed(b), i == 0);
        EXPECT_EQ(b.View()->GetView<DefaultSelectedView>()->PrevState(), i == 0);
        EXPECT_TRUE(b.View()->GetView<EquipmentItemUnlockStateView>()->PrevState());
    }
    // Counts the views under the host, so a button left over or attached elsewhere would show up
    // here.
    EXPECT_EQ(panel_->GetView<EquipmentItemsHostView>()->GetViews<EquipmentItemView>().size(), 3u);
}

// Set ids have to run from 1 without a gap. With 1 and 3 there is no button for id 3, and the
// constructor throws instead of leaving the set without one.
TEST_F(EquipmentPanelTest, ASetIdWithoutItsButtonFails) {
    auto player = Player({1, 3});
    try {
        EquipmentSelectionDataGroupViewController buttons(player, logger_, panel_, &resources_);
        // FAIL records the failure and returns, so the handler below sees only what the
        // constructor threw.
        FAIL() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cant get equipment selection controller for equipment id: 3");
    }
}

TEST_F(EquipmentPanelTest, AButtonWhoseIdChangesBetweenPressesFiresTheNewId) {
    auto* object = engine::GameObject::Create("Set");
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<SelectEquipmentButton>();
    // The button is made by hand here, so it gets the bus by hand too, before the first press.
    button->SetServices(bus_);
    std::vector<std::int32_t> fired;
    // The handler writes to a local. The subscription is declared after that local and so ends
    // before it is destroyed.
    auto heard = bus_->SubscribeScoped<SelectEquipmentClickSignal>(
        [&](const SelectEquipmentClickSignal& s) { fired.push_back(s.Id); }, this);
    engine::PointerEventData pointer;
    button->SetEquipmentButtonIdSetId(2);
    button->OnPointerDown(pointer);
    // The id changes with no other call in between, so the second press must read the current id,
    // not one remembered from the first.
    button->SetEquipmentButtonIdSetId(5);
    button->OnPointerDown(pointer);
    EXPECT_EQ(fired, (std::vector<std::int32_t>{2, 5}));
}

TEST_F(EquipmentPanelTest, TheMenuSelectsOnClickAndBoughtBoxesAddButtons) {
    auto player = Player({1, 2, 3});
    EquipmentSelectionUIController menu(player, bus_, &resources_, panel_, logger_);
    menu.OnSelectEquipmentClick(SelectEquipmentClickSignal{1});
    EXPECT_EQ(player->SelectedEquipmentSharedData->EquipmentItemDataGroup()->EquipmentData->EquipmentId, 1);
    menu.OnSelectEquipmentClick(SelectEquipmentClickSignal{2});
    EXPECT_EQ(player->SelectedEquipmentSharedData->EquipmentItemDataGroup()->EquipmentData->EquipmentId, 2);
    // Buttons are indexed from 0 and sets from 1: index 1 is set 2, which gains the frame as index
    // 0 loses it.
    EXPECT_TRUE(Framed(*menu.Buttons().Buttons()[1]));
    EXPECT_FALSE(Framed(*menu.Buttons().Buttons()[0]));

    // The new sets enter the inventory before either signal is sent. The buttons stay at 3 all the
    // same, until the signal with the right id comes.
    for (std::int32_t id : {4, 5})
        inventory_->AddWithIdAllocation({std::make_shared<shared::protocol::EquipmentData>(
                                             id, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{}),
                                         std::make_shared<shared::protocol::DefaultSelectedData>(false)});
    shared::ChangeItemCountSharedLogicSignal other;
    other.Id = std::string("HAT");
    other.Amount = 2;
    // The sets are already there and the amount is the same as below, so only the id can be what
    // keeps the panel from growing.
    menu.OnChangeItemCount(other);
    EXPECT_EQ(menu.Buttons().Buttons().size(), 3u);
    shared::ChangeItemCountSharedLogicSignal boxes;
    boxes.Id = std::string("EQUIPMENT_BOX");
    boxes.Amount = 2;
    menu.OnChangeItemCount(boxes);
    // The 3 old buttons and one each for sets 4 and 5, added at the end so that earlier indices
    // keep their sets.
    ASSERT_EQ(menu.Buttons().Buttons().size(), 5u);
    EXPECT_EQ(menu.Buttons().Buttons()[3]->EquipmentId(), 4);
    EXPECT_EQ(menu.Buttons().Buttons()[4]->EquipmentId(), 5);
}

TEST_F(EquipmentPanelTest, ClickingTheSelectedSetOnlyLogs) {
    auto player = Player({1, 2});
    EquipmentSelectionUIController menu(player, bus_, &resources_, panel_, logger_);
    // Kept to compare by pointer: the selection must still hold the same group, not an equal one.
    auto before = player->SelectedEquipmentSharedData->EquipmentItemDataGroup();
    int changes = 0;
    // Added after the menu is built, so anything that happens during construction isn't counted.
    player->SelectedEquipmentSharedData->OnEquipmentChanged.Add([&](const auto&) { ++changes; });
    menu.OnSelectEquipmentClick(SelectEquipmentClickSignal{1});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(player->SelectedEquipmentSharedData->EquipmentItemDataGroup(), before);
}

}  // namespace
}  // namespace fox::battle::equipment
