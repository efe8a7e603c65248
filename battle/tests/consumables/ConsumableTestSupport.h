/*
 * Builds units with consumables and runs the consumable service on the battle's bus, so that tests
 * can play the client's button, the server and the clock. Item and definition builders feed
 * ConsumableUnit, which wraps the records a unit carries. Request, Broadcast and Confirm then
 * stand for the three messages in the life of a use: the client's wish, the server's relay and the
 * snapshot. What comes back is read from the recording sender, the logger, the collected count
 * changes or a SpyStrategy. A test announces its unit first and steps frames afterwards, because
 * timers move only with Step.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/consumables/ConsumableContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/DataActivators.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/HealType.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::battle::consumables::testing {

using matchnet::GrenadeGamePlayDataActivator;
using matchnet::HealGamePlayDataActivator;

// A consumable item of a unit's inventory with the definitions a test gives it.
inline std::shared_ptr<shared::protocol::Item> ConsumableItem(
    std::int32_t id, const std::string& defId, std::int32_t count,
    rt::List<std::shared_ptr<shared::protocol::Def>> defs, engine::Object* activator) {
    // The same count is written as carried into the match and as owned, so a test that needs them
    // to differ sends other values with Confirm.
    auto gamePlay = std::make_shared<shared::protocol::ConsumableGamePlayData>();
    gamePlay->CurrentCount = count;
    gamePlay->NetworkInventoryCount = count;
    auto play = std::make_shared<shared::ItemGamePlayDef>();
    // With a null activator the definition stays without game-play data, which leaves the item
    // nothing to name a controller with.
    if (activator) play->_GamePlayData = std::make_shared<matchnet::LoadedResource>(activator);
    // The list was taken by value, so adding the two definitions here does not touch the caller's
    // own list.
    defs.push_back(play);
    auto prefab = std::make_shared<shared::ItemPrefabDef>();
    defs.push_back(prefab);
    auto wrapped = std::make_shared<shared::protocol::WrappedDefinitionsData>(
        std::make_shared<shared::protocol::ItemDefinitionData>(
            shared::protocol::ItemDefinitionData::DefList(defs)));
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id), gamePlay, wrapped,
        std::make_shared<shared::protocol::ItemConfigData>(),
        std::make_shared<shared::protocol::DefIdData>(defId)});
}

inline std::shared_ptr<shared::protocol::Def> Cooldown(float seconds) {
    auto d = std::make_shared<shared::ItemCooldownDef>();
    d->Cooldown = seconds;
    return d;
}
inline std::shared_ptr<shared::protocol::Def> Group(const std::string& group) {
    auto d = std::make_shared<shared::ItemGroupDef>();
    d->Group = group;
    return d;
}
// The delay is in seconds between ticks: Kit(25, 10, 2, type, 0.5f) heals 25 at once and then 10
// twice over 1 s.
inline std::shared_ptr<shared::protocol::Def> Kit(std::int32_t insta, std::int32_t tick, std::int32_t ticks,
                                                  matchnet::protocol::HealType type, float tickDelay = 1.0f) {
    auto d = std::make_shared<shared::protocol::ItemHealDef>();
    d->InstaHeal = insta;
    d->TickHeal = tick;
    d->TickNumber = ticks;
    d->TickDelay = tickDelay;
    // The definition keeps the heal type as a number with a fraction, hence the cast from the
    // enum.
    d->HealingType = static_cast<float>(type);
    return d;
}

// Keeps what is sent; throws while `fail` is set, as a link that is down does.
class TestSender final : public rt::Object, public matchnet::IMessageSender {
    FOX_INLINE_CLASS(TestSender, "Tests.Consumables.TestSender", rt::Object, matchnet::IMessageSender)
public:
    void SendNetworkSignals(bool reliable, bool localSendBack, const std::vector<core::ObjectPtr>& data,
                            const rt::Type& type) override {
        // Thrown before recording, so a failed send leaves no trace in sent().
        if (fail) throw std::runtime_error("link down");
        recorded.SendNetworkSignals(reliable, localSendBack, data, type);
    }
    // Filters the record by signal class, so a test can count one kind among everything that was
    // sent.
    template <class T>
    std::vector<std::shared_ptr<T>> Of() const {
        return recorded.Of<T>();
    }
    const std::vector<matchnet::testing::RecordingMessageSender::Sent>& sent() const { return recorded.sent; }

    // Stays set until a test clears it, so each send after that fails too.
    bool fail = false;
    matchnet::testing::RecordingMessageSender recorded;
};

// One unit with its consumables, as unit construction makes it.
struct ConsumableUnit {
    std::shared_ptr<shared::protocol::UnitData> unit;
    // These records are the very objects held by the unit, so a test that writes HealthDamage here
    // changes what the service reads.
    std::shared_ptr<shared::protocol::HealthData> health = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::HealData> heal = std::make_shared<shared::protocol::HealData>();
    std::shared_ptr<effects::UserEffectsData> effects = std::make_shared<effects::UserEffectsData>();

    // The items are moved into the unit's inventory. The local flag goes into three records, so
    // that code asking any of them gets the same answer.
    ConsumableUnit(std::int32_t id, bool local, shared::protocol::Inventory::ItemList items) {
        shared::protocol::MaxHealthEquipmentMapData::MapType table;
        // The table has one entry, and the key 1 passed along with it below selects that entry:
        // 100 health and 50 armor at most.
        table.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 50.0f));
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id), health, heal, effects,
            std::make_shared<shared::protocol::DeathData>(false),
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(table), 1),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([local] { return local; })),
            std::make_shared<shared::protocol::PersonData>(local),
            std::make_shared<shared::protocol::InventorySharedData>(
                std::make_shared<shared::protocol::Inventory>(std::move(items)))});
    }
};

// The consumable service on the battle's bus, with the timers, a recording sender and logger.
class ConsumablesTest : public battle::testing::BattleServicesTest {
protected:
    // The order matters: the data groups, timers, logger and sender are in place before the
    // service is registered and loaded, since it takes what it needs from the container at that
    // point.
    ConsumablesTest() {
        RegisterConsumableDataGroups();
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        container().RegisterSingleton<core::UpdateableTimersContextService>();
        timers_ = container().Resolve<core::UpdateableTimersContextService>();
        // The timers are loaded by hand because they are resolved directly, without the helper
        // that registers and loads the consumable service.
        timers_->Load();
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ConsumableContextService>(
            container());
        heal_ = engine::ScriptableObject::CreateInstance<HealGamePlayDataActivator>();
        // The scoped link ends with links_, so the handler cannot run after changes_ is gone.
        links_ += bus_->SubscribeScoped<ChangeConsumableCount>(
            [this](const ChangeConsumableCount& c) { changes_.push_back(c); }, this);
    }
    ~ConsumablesTest() override {
        // The links go first, so unloading the timers cannot reach the handler any more. Developer
        // mode is static and would otherwise stay on for the next test.
        links_.Reset();
        timers_->Unload();
        backend::DeveloperMode::SetEnabled(false);
    }

    void Start() { bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>()); }
    // Makes new id records on each call, so a lookup has to compare the ids by value and not by
    // pointer.
    std::shared_ptr<matchnet::match::UnitItemDescriptor> Descriptor(std::int32_t unit, std::int32_t item) {
        return std::make_shared<matchnet::match::UnitItemDescriptor>(
            std::make_shared<shared::protocol::IdIntData>(unit),
            std::make_shared<shared::protocol::IdIntData>(item));
    }
    // Strategy may stay null when a test does not care about the answer.
    void Request(std::int32_t unit, std::int32_t item,
                 std::shared_ptr<ActivationStrategy> strategy = nullptr) {
        bus_->FireSignal(ConsumableActivationRequestSignal{Descriptor(unit, item), std::move(strategy)});
    }
    // The server's broadcast of a use.
    void Broadcast(std::int32_t unit, std::int32_t item, std::int32_t stamp = 1) {
        // The activation data is of the heal kind. Grenade tests fire this signal themselves
        // because they need the grenade's own data.
        bus_->FireSignal(std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
            Descriptor(unit, item), std::make_shared<matchnet::protocol::HealActivationData>(stamp), 0));
    }
    // A snapshot naming the unit's item with that last use and counts.
    void Confirm(std::int32_t unit, std::int32_t item, std::optional<std::int32_t> stamp,
                 std::int32_t count = 0, std::int32_t owned = 0) {
        // Both counts default to 0 and are written into the entry, so a test that looks at counts
        // afterwards has to pass them. An empty stamp means an item that has not been used.
        auto entry = std::make_shared<matchnet::protocol::ConsumableSnapshotData>();
        entry->Id = std::make_shared<shared::protocol::IdIntData>(unit);
        entry->ItemIntId = std::make_shared<shared::protocol::IdIntData>(item);
        entry->LastActivationData = stamp;
        entry->Count = count;
        entry->NetworkInventoryCount = owned;
        auto snapshot = std::make_shared<matchnet::protocol::TeamDeathMatchModeSnapshot>();
        snapshot->ConsumableSnapshot =
            std::vector<std::shared_ptr<matchnet::protocol::ConsumableSnapshotData>>{entry};
        // The signal takes two snapshots and gets the same one twice, so no difference between
        // them can play a part.
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>>(
                snapshot, snapshot));
    }
    // Frames of at most 0.1 s, below the engine's cap on one frame's game time.
    void Step(float seconds) {
        // The extra frame keeps the slices below 0.1 s while their sum stays the requested time:
        // 0.31 s gives 3 + 1 = 4 frames of 0.0775 s. Zero seconds still runs one empty frame.
        const int frames = static_cast<int>(seconds / 0.1f) + 1;
        for (int i = 0; i < frames; ++i) step().Step(seconds / static_cast<float>(frames));
    }

    // A component in the engine's scene; the fixture only points at it and does not delete it.
    core::UnityEventProvider* events_ = nullptr;
    std::shared_ptr<core::UpdateableTimersContextService> timers_;
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<TestSender> sender_ = std::make_shared<TestSender>();
    std::shared_ptr<ConsumableContextService> service_;
    // Handed to ConsumableItem as the activator that gives an item its heal controller.
    HealGamePlayDataActivator* heal_ = nullptr;
    std::vector<ChangeConsumableCount> changes_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// Counts what the service tells a strategy.
class SpyStrategy final : public ActivationStrategy {
    FOX_INLINE_CLASS(SpyStrategy, "Tests.Consumables.SpyStrategy", ActivationStrategy)
public:
    // The null descriptor and bus are enough, since the overrides below touch neither.
    SpyStrategy() : ActivationStrategy(nullptr, nullptr) {}
    // Left empty because requests here come from the bus and not from a button.
    void SetupWidget(const std::shared_ptr<ConsumableWidgetViews>&) override {}
    void OnAccept() override { ++accepted; }
    void OnDecline() override { ++declined; }
    int accepted = 0;
    int declined = 0;
};

}  // namespace fox::battle::consumables::testing
