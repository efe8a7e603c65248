/*
 * Keeps one health group per unit id and changes it from two sides: damage signals at once,
 * snapshots later. Load wires the handlers, and the one for new UnitData fills _HealthDataMap,
 * without which damage and snapshots for that unit are ignored. OnDamage stamps the time of each
 * hit in _LastDamageSignalTime, and OnSnapshot reads it to decide whether the server's damage sums
 * may replace the local ones. Refused damage only leaves an id in _NeedRefuseIds, which a later
 * snapshot uses to correct the unit.
 */
#include "battle/damage/DamageContextService.h"

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "engine/time/Time.h"
#include "match-network/protocol/damage/DamageProcessor.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "runtime/MakePooled.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Prediction waits this long after a unit's last damage before a snapshot may overwrite it.
constexpr float kPredictionSeconds = 0.5f;
constexpr std::int32_t kDevDamage = 10000;

// Any of the three states counts as healing, and a unit without HealData never heals. While this
// holds, the regular part of OnSnapshot leaves the sums in HealthData alone, except on death or
// revival.
bool Healing(const HealthDataGroup& g) {
    const auto& heal = g.HealData;
    return heal && (heal->IsPredicted() || heal->HealActivated() || heal->MedkitPending);
}

// The rules are the match host's; only the sums they change are the client's own.
void Apply(HealthDataGroup& g, const DamageData& d) {
    if (!g.HealthData) return;
    // The change is worked out from the armour and health before this record, then added to the
    // running sums, so several hits between two snapshots add up.
    const HealthChange c = DamageProcessor::Damage(d, g.Armor(), g.Health());
    g.HealthData->ArmorDamage += c.Armor;
    g.HealthData->HealthDamage += c.Health;
}

}  // namespace

// All three damage types share one rule. A type without an entry would still be stamped and
// reported by OnDamage but would change no sums.
DamageContextService::DamageContextService() {
    _DamageProcessMap.emplace(DamageType::Armor, &Apply);
    _DamageProcessMap.emplace(DamageType::Hp, &Apply);
    _DamageProcessMap.emplace(DamageType::None, &Apply);
}

DamageResultType DamageContextService::ResultOf(const DamageData& damage, float armor) {
    // Tested before the headshot, so a headshot that uses up the armour reports ArmorBreak: armour
    // 30 and amount 40 give -10. An amount equal to the armour counts too. With armour 50 and
    // amount 20 a headshot goes on to the next line and is a CriticalHit.
    if (armor > 0 && armor - damage.Amount <= 0) return DamageResultType::ArmorBreak;
    if (damage.DamageTarget == DamageTarget::HeadShot) return DamageResultType::CriticalHit;
    return armor > 0 ? DamageResultType::ArmorBreak : DamageResultType::SimpleHit;
}

bool DamageContextService::Connected() const {
    // A missing connection service counts as not connected, so damage and refusals are then
    // ignored.
    return _ConnectionInfoContextService && _ConnectionInfoContextService->IsConnected();
}

void DamageContextService::Load() {
    using PointCapture = matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>;
    using TeamDeathMatch = matchnet::SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>;
    // Both game modes feed the same OnSnapshot; they differ only in the signal's type.
    _SignalBus->Subscribe<PointCapture>(
        [this](const std::shared_ptr<PointCapture>& s) {
            // Both lists are needed: the first serves refused damage, the second the regular
            // update.
            if (s->Snapshot && s->RestoredDiffSnapshot) OnSnapshot(*s->Snapshot, *s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<TeamDeathMatch>(
        [this](const std::shared_ptr<TeamDeathMatch>& s) {
            if (s->Snapshot && s->RestoredDiffSnapshot) OnSnapshot(*s->Snapshot, *s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<ApplyDamageSignal>(
        [this](const std::shared_ptr<ApplyDamageSignal>& s) { OnDamage(*s); }, this);
    _SignalBus->Subscribe<RefuseDamageSignal>(
        [this](const std::shared_ptr<RefuseDamageSignal>& s) {
            // Nothing is corrected here, as the right sums are not known yet. The set keeps an id
            // once, however many of its records were refused.
            if (!Connected() || !s->DamageDatas) return;
            for (const auto& d : *s->DamageDatas)
                if (d && d->Receiver) _NeedRefuseIds.insert(d->Receiver->Id);
        },
        this);
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<UnitData>>& s) {
            if (!s->Data) return;
            auto receiver = DataGroupGetter::GetDataGroupClient<DamageReceiverDataGroup>(*s->Data);
            // The player's unit as the ratings see it: a headless run's autoplayed unit is the player's.
            const bool current = receiver->CurrentClientData && receiver->CurrentClientData->IsCurrent();
            // The two ids can differ: _CurrentIntId needs only current client data, while
            // _LocalPlayerIntId also needs driver data that IsPlayerUnit accepts.
            const bool mine = current && receiver->DriverData &&
                              IsPlayerUnit(current, receiver->DriverData->DriverType, current);
            if (!receiver->IdData) return;
            if (mine) _LocalPlayerIntId = receiver->IdData->Id;
            if (current) _CurrentIntId = receiver->IdData->Id;
            // OnSnapshot dereferences HealthData on every group it finds and relies on the test
            // below to keep units without it out of the map. A second creation with the same id
            // replaces the earlier group.
            auto health = DataGroupGetter::GetDataGroupClient<HealthDataGroup>(*s->Data);
            // A unit without health records takes no damage here.
            if (health->HealthData) _HealthDataMap[receiver->IdData->Id] = std::move(health);
        },
        this);
    // Developer tools only: a production client never asks for such damage.
    _SignalBus->Subscribe<KillAllDevSignal>(
        [this](const std::shared_ptr<KillAllDevSignal>&) {
            if (!backend::DeveloperMode::Enabled()) return;
            // The ids are gathered before anything is fired, so a handler that changes
            // _HealthDataMap cannot break the loop over it.
            std::vector<std::int32_t> others;
            for (const auto& [id, group] : _HealthDataMap)
                if (id != _LocalPlayerIntId) others.push_back(id);
            for (std::int32_t id : others)
                _SignalBus->FireSignal(
                    std::make_shared<DevApplyDamageSignal>(_LocalPlayerIntId, id, kDevDamage));
        },
        this);
    _SignalBus->Subscribe<SuicideDevSignal>(
        [this](const std::shared_ptr<SuicideDevSignal>&) {
            if (!backend::DeveloperMode::Enabled()) return;
            _SignalBus->FireSignal(
                std::make_shared<DevApplyDamageSignal>(_LocalPlayerIntId, _LocalPlayerIntId, kDevDamage));
        },
        this);
}

// Returns null for an unknown id. The map keeps ownership, so the pointer is for use within the
// current call and not for storing.
HealthDataGroup* DamageContextService::GroupOf(std::int32_t id) {
    auto it = _HealthDataMap.find(id);
    return it == _HealthDataMap.end() ? nullptr : it->second.get();
}

std::string DamageContextService::KillWeaponType(const ApplyDamageSignal& signal) const {
    const auto* inventory = _ClientData && _ClientData->InventorySharedData
                                ? _ClientData->InventorySharedData->Inventory.get()
                                : nullptr;
    // The equipment id serves as an index into the inventory's items. A missing id becomes -1 and
    // takes the same path as one out of range: a warning and an empty name.
    const std::int32_t index = signal.EquipmentIdData ? signal.EquipmentIdData->Id : -1;
    if (!inventory || index < 0 || static_cast<size_t>(index) >= inventory->Items().size()) {
        if (_Logger)
            _Logger->LogWarning("Kill weapon type unknown: equipment " + std::to_string(index) +
                                " is not in the inventory");
        return {};
    }
    const auto& item = inventory->Items()[static_cast<size_t>(index)];
    auto wrapped = item ? item->GetData<WrappedDefinitionsData>() : nullptr;
    auto group = wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
    // An item without a usable group also gives an empty name, but without a warning; otherwise
    // the last entry of the group array is the weapon type.
    if (!group || group->GroupArray().empty()) return {};
    return group->GroupArray().back();
}

// Applies the records in order, so a later record on the same unit sees the armour and health left
// by the earlier one. Without a connection nothing happens, not even feedback.
void DamageContextService::OnDamage(const ApplyDamageSignal& signal) {
    if (!Connected()) return;
    // A set, so a unit hit by several fatal records of one signal counts as one kill in the
    // statistic.
    std::set<std::int32_t> killed;
    if (signal.DamageDatas)
        for (const auto& d : *signal.DamageDatas) {
            if (!d || !d->Receiver) continue;
            HealthDataGroup* group = GroupOf(d->Receiver->Id);
            // IsDead is written by OnSnapshot, not by a kill predicted here.
            if (!group || (group->DeathData && group->DeathData->IsDead)) continue;
            // Opens the prediction window for this unit; each further hit starts it anew.
            _LastDamageSignalTime[d->Receiver->Id] = engine::Time::time();
            // Must be read before the rule runs. Both the result kind and the test for destroyed
            // armour need the old value: armour going from 30 to 0 fires the signal, while a next
            // hit that starts at 0 does not.
            const float armorBefore = group->Armor();
            _Results.push_back(ResultOf(*d, armorBefore));
            auto rule = _DamageProcessMap.find(d->DamageType);
            if (rule != _DamageProcessMap.end()) rule->second(*group, *d);
            if (armorBefore > 0 && group->Armor() <= 0)
                _SignalBus->FireSignal(rt::MakePooled<UnitArmorDestroyedSignal>(group->ViewData));
            if (group->Health() <= 0) {
                killed.insert(d->Receiver->Id);
                // Added after the hit's own result, so one fatal record leaves two entries, for
                // example CriticalHit and then Kill.
                _Results.push_back(DamageResultType::Kill);
            }
        }
    if (signal.DamageAuthor && signal.DamageAuthor->Id == _LocalPlayerIntId && !killed.empty())
        _SignalBus->FireSignal(
            KillStatisticSignal{static_cast<std::int32_t>(killed.size()), KillWeaponType(signal)});
    auto feedback = rt::MakePooled<FeedBackSignal>();
    feedback->DamageAuthor = signal.DamageAuthor;
    feedback->ResultTypes = _Results;
    // Emptied before the feedback is fired, so damage raised by one of its handlers starts with an
    // empty list.
    _Results.clear();
    _SignalBus->FireSignal(feedback);
}

// Works in two passes: refused units are corrected from `snapshot` first, then every complete
// record of `restored` is taken over under the healing and prediction rules.
void DamageContextService::OnSnapshot(const ModeSnapshotLists& snapshot, const ModeSnapshotLists& restored) {
    // Ids wait here until a snapshot brings a damageable list; after one pass over it the whole
    // set is dropped.
    if (!_NeedRefuseIds.empty() && snapshot.DamageableSnapshots) {
        for (const auto& e : *snapshot.DamageableSnapshots) {
            if (!e || !e->Id || !_NeedRefuseIds.contains(e->Id->Id)) continue;
            HealthDataGroup* group = GroupOf(e->Id->Id);
            if (!group) continue;
            auto& h = *group->HealthData;
            // This pass overrides local sums even within the prediction window or during healing.
            // An absent field keeps its value: with local ArmorDamage 20 and a record holding only
            // HealthDamage 35, the 20 stays and 35 is taken.
            h.ArmorDamage = e->ArmorDamageAmount.value_or(h.ArmorDamage);
            h.ArmorHeal = e->ArmorHealAmount.value_or(h.ArmorHeal);
            h.HealthDamage = e->HealthDamageAmount.value_or(h.HealthDamage);
            h.Heal = e->HealAmount.value_or(h.Heal);
            _SignalBus->FireSignal(rt::MakePooled<UpdateRefusedDataSignal>(e->Id));
        }
        _NeedRefuseIds.clear();
    }
    if (!restored.DamageableSnapshots) return;
    const float now = engine::Time::time();
    for (const auto& e : *restored.DamageableSnapshots) {
        // A record lacking any of these fields is skipped whole. The armour fields are not
        // required and count as 0 below when absent.
        if (!e || !e->Id || !e->MaxHealth || !e->HealAmount || !e->HealthDamageAmount || !e->Dead) continue;
        HealthDataGroup* group = GroupOf(e->Id->Id);
        if (!group) continue;
        auto& h = *group->HealthData;
        const bool healing = Healing(*group);
        // HealData follows the server even during healing; only the sums in HealthData are held
        // back.
        if (group->HealData) {
            group->HealData->Heals = *e->HealAmount;
            group->HealData->ArmorHeals = e->ArmorHealAmount.value_or(0.0f);
        }
        // The screen moves its flash references silently on these signals, so they come only when the
        // snapshot changed the shown unit's sums: one for every unit, or for an unchanged snapshot,
        // swallowed the flash of a hit the same frame had brought.
        const bool shown = e->Id->Id == _CurrentIntId;
        if (!healing) {
            const float heal = *e->HealAmount, armorHeal = e->ArmorHealAmount.value_or(0.0f);
            // Compared before the assignment; afterwards the values would be equal and the signal
            // would never fire.
            const bool changed = h.Heal != heal || h.ArmorHeal != armorHeal;
            h.Heal = h.ExpectedHeal = heal;
            h.ArmorHeal = h.ExpectedArmorHeal = armorHeal;
            if (shown && changed)
                _SignalBus->FireSignal(rt::MakePooled<ApplySnapshotHealInfoSignal>(h.Heal, h.ArmorHeal));
        }
        // Within the prediction window the local result stands; units never seen damaged here take the
        // server's sums at once.
        auto last = _LastDamageSignalTime.find(e->Id->Id);
        // With a hit at 10.0 s, a snapshot at 10.3 s leaves the damage sums alone and one at 10.5
        // s is accepted.
        const bool settled = last == _LastDamageSignalTime.end() || now - last->second >= kPredictionSeconds;
        if (settled && !healing) {
            const float damage = *e->HealthDamageAmount, armorDamage = e->ArmorDamageAmount.value_or(0.0f);
            const bool changed = h.HealthDamage != damage || h.ArmorDamage != armorDamage;
            h.HealthDamage = damage;
            h.ArmorDamage = armorDamage;
            if (shown && changed)
                _SignalBus->FireSignal(
                    rt::MakePooled<ApplySnapshotDamageInfoSignal>(h.HealthDamage, h.ArmorDamage));
        }
        if (!group->DeathData) continue;
        // The old flag is needed to see a change; without it each snapshot of a dead unit would
        // announce the death again.
        const bool wasDead = group->DeathData->IsDead;
        group->DeathData->IsDead = *e->Dead;
        if (*e->Dead && !wasDead) {
            // Fired before the heal sums are cleared, so a handler that runs at once still sees
            // them. The damage sums are not reset by a death.
            _SignalBus->FireSignal(DeathLocalSignal{e->Id, e->Killer, e->LastDamageEquipmentIdData});
            h.Heal = h.ExpectedHeal = h.ArmorHeal = h.ExpectedArmorHeal = 0;
            if (group->HealData) group->HealData->Heals = group->HealData->ArmorHeals = 0;
        } else if (!*e->Dead && wasDead) {
            // Revival clears damage and heals whatever the prediction window says, and does so
            // before the signal, so its handlers find the unit's sums at zero.
            h.HealthDamage = h.ArmorDamage = h.Heal = h.ArmorHeal = h.ExpectedHeal = h.ExpectedArmorHeal = 0;
            if (group->HealData) group->HealData->Heals = group->HealData->ArmorHeals = 0;
            _SignalBus->FireSignal(LiveLocalSignal{e->Id});
        }
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DamageContextService)
