/*
 * Turns grenade blasts and the ticks of damage areas into damage signals, and removes grenades
 * afterwards. The first service keeps a map of units by id, filled as units are created. A blast
 * collects the check points in range, casts a ray to each, keeps those with nothing in the way and
 * builds at most one damage record per unit; an area tick skips the rays and builds its single
 * record directly. Both end in Send. The second service keeps grenades by id and removes object
 * and data after a delay.
 */
#include "battle/consumables/grenades/DamageConstructorContextService.h"

#include <algorithm>
#include <exception>

#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/items/ItemConfigJson.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "runtime/Format.h"
#include "runtime/Json.h"
#include "shared-logic/data/GrenadeData.h"

namespace fox::battle::consumables {

namespace {

engine::GameObject* UnitObjectOf(const ConsumableDataGroup& group) {
    auto* root = RootViewOf(group.ViewData.get());
    return root ? root->gameObject() : nullptr;
}

struct MaxValues {
    float MaxHealth = 0.0f;
    float MaxArmor = 0.0f;
};

// Maximum health and armour of the unit's equipped set, 0 when it has none.
MaxValues MaxOf(const ConsumableDataGroup& group) {
    const auto* map = group.MaxHealthMapData.get();
    if (!map || !map->Map) return {};
    const auto* found = map->Map->TryGetValue(map->EquippedSetId);
    if (!found || !*found) return {};
    return {(*found)->MaxHealth, (*found)->MaxArmor};
}

// A unit without team data is on nobody's side, so the team check never spares it.
bool SameTeam(const ConsumableDataGroup& a, const ConsumableDataGroup& b) {
    return a.TeamData && b.TeamData && a.TeamData->Index == b.TeamData->Index;
}

std::int32_t GrenadeUnitIdOf(const ConsumableDataGroup& group) {
    return group.IdData ? group.IdData->Id : -1;
}

}  // namespace

void DamageConstructorContextService::Load() {
    _HitFeedbackSettings = _SettingsGameService ? _SettingsGameService->GetSettings<HitFeedbackSettings>()
                                                : std::make_shared<HitFeedbackSettings>();
    _SignalBus->Subscribe<ConstructGrenadeDamageAtPointSignal>(
        [this](const ConstructGrenadeDamageAtPointSignal& s) { ConstructGrenadeDamage(s); }, this);
    using UnitCreated = matchnet::DataCreatedSignal<shared::protocol::UnitData>;
    // Units enter the map only here and nothing in this service takes them out, so
    // ConstructGrenadeDamage has to filter the dead. A new unit with a known id replaces the old
    // entry.
    _SignalBus->Subscribe<UnitCreated>(
        [this](const std::shared_ptr<UnitCreated>& s) {
            if (!s->Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<ConsumableDataGroup>(*s->Data);
            if (!group || !group->IdData) return;
            _DamagableDataGroups[group->IdData->Id] = group;
            if (group->IsLocalPlayer()) _UserDataGroup = group;
        },
        this);
    _SignalBus->Subscribe<ApplyPeriodicDamageSignal>(
        [this](const ApplyPeriodicDamageSignal& s) { ApplyPeriodicDamage(s); }, this);
}

// A null id takes the same path as an unknown one and is logged as -1. Callers have to handle the
// null result.
std::shared_ptr<ConsumableDataGroup> DamageConstructorContextService::GroupOf(
    const std::shared_ptr<shared::protocol::IdIntData>& id, const char* what) const {
    auto it = id ? _DamagableDataGroups.find(id->Id) : _DamagableDataGroups.end();
    if (it != _DamagableDataGroups.end()) return it->second;
    // A unit this client never built: its record is skipped, not the whole blast.
    if (_Logger)
        _Logger->LogWarning(
            rt::Format("No damageable unit {0} for {1}", id ? id->Id : -1, std::string(what)));
    return nullptr;
}

// Gathers candidates now and finishes in the ray cast callback, where result i belongs to entry i
// of datas. The list must therefore keep the order it was built in. An unknown thrower drops the
// whole blast.
void DamageConstructorContextService::ConstructGrenadeDamage(
    const ConstructGrenadeDamageAtPointSignal& signal) {
    if (!GroupOf(signal.AuthorDataGroup, "a grenade's thrower")) return;
    const engine::Vector3 g = signal.Position;
    auto datas = std::make_shared<std::vector<RayCastData>>();
    for (const auto& [id, group] : _DamagableDataGroups) {
        if (!group || (group->DeathData && group->DeathData->IsDead)) continue;
        auto* unit = UnitObjectOf(*group);
        if (!unit) continue;
        // Each check point gets a ray of its own, so a unit partly behind cover can still be
        // reached.
        for (auto* point : unit->GetComponentsInChildren<GrenadeHitCheckPointView>()) {
            const engine::Vector3 p = point->transform()->position();
            const float d = engine::Vector3::Distance(p, g);
            // The ray is cast with this same length and ends at the point, so a hit means
            // something on the visibility layers lies in the way. The edge counts: with a range of
            // 10, a point at exactly 10 is in.
            if (d <= signal.SettingsDistance) datas->push_back(RayCastData{d, p - g, group});
        }
    }
    if (datas->empty()) return;
    // The callback holds the service weakly, so results that arrive after it is gone are dropped.
    // The signal is copied for it, because the reference need not outlive this call.
    auto weakSelf = std::weak_ptr<DamageConstructorContextService>(
        std::static_pointer_cast<DamageConstructorContextService>(shared_from_this()));
    RayCastJobUtils::RayCastJob(
        static_cast<std::int32_t>(datas->size()),
        [datas](int i) { return (*datas)[static_cast<std::size_t>(i)].RayLen; },
        core::gameplay::LayerUtils::GetLayerForVisibility(),
        [datas](int i) { return (*datas)[static_cast<std::size_t>(i)].Direction.normalized(); },
        [g](int) { return g; },
        [weakSelf, datas, shared = std::make_shared<const ConstructGrenadeDamageAtPointSignal>(signal)](
            std::span<const engine::RaycastHit> hits) {
            const ConstructGrenadeDamageAtPointSignal& signal = *shared;
            auto self = weakSelf.lock();
            if (!self) return;
            if (self->_Logger) self->_Logger->Log(rt::Format("Get {0} raycasthits", hits.size()));
            // The shake uses the player's first check point in range, taken from all candidates
            // before cover is looked at, so a player behind a wall still feels it.
            const RayCastData* local = nullptr;
            for (const auto& d : *datas)
                if (self->_UserDataGroup && d.DataGroup == self->_UserDataGroup) {
                    local = &d;
                    break;
                }
            std::vector<RayCastData> exposed;
            // An entry with no result counts as exposed, the same as a ray that met no collider.
            for (std::size_t i = 0; i < datas->size(); ++i)
                if (i >= hits.size() || !hits[i].collider) exposed.push_back((*datas)[i]);
            if (local && signal.SettingsDistance > 0) {
                // At 4 of a range of 10 the curve is read at 0.6, and its value scales force, time
                // and aberration alike. The check above keeps a range of 0 out of the division.
                const float k = signal.Distribution.Evaluate(1.0f - local->RayLen / signal.SettingsDistance);
                const auto& s = *self->_HitFeedbackSettings;
                if (self->_CameraShakeService)
                    self->_CameraShakeService->ShakeCamera(s.GrenadeShakeMaxForce * k,
                                                           s.GrenadeShakeMaxTime * k,
                                                           s.AbberationMaxValue * k, false);
            }
            self->ApplyGrenadeDamage(signal.AuthorDataGroup, signal.SourceDataGroup, signal.EquipmentIdData,
                                     exposed, signal.SettingsDamage, signal.ArmorMod, signal.SettingsDistance,
                                     signal.Distribution);
        });
}

// Gives a unit one damage record however many of its points are exposed; the nearest decides the
// amount. An exception while the records are built is logged and the blast goes unsent.
void DamageConstructorContextService::ApplyGrenadeDamage(
    const std::shared_ptr<shared::protocol::IdIntData>& author,
    const std::shared_ptr<shared::protocol::IdIntData>& grenade,
    const std::shared_ptr<shared::protocol::EquipmentIdData>& equipment,
    const std::vector<RayCastData>& exposed, float settingsDamage, float armorMod, float settingsDistance,
    const engine::AnimationCurve& distribution) {
    if (exposed.empty()) {
        if (_Logger) _Logger->LogWarning("There is no raycastsDatas for construct damage!");
        return;
    }
    try {
        auto authorGroup = GroupOf(author, "a grenade's thrower");
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>> damages;
        std::vector<std::shared_ptr<shared::protocol::HitData>> hits;
        // By unit, in the order the units first appear.
        std::vector<std::shared_ptr<ConsumableDataGroup>> order;
        for (const auto& d : exposed)
            if (d.DataGroup && std::find(order.begin(), order.end(), d.DataGroup) == order.end())
                order.push_back(d.DataGroup);
        for (const auto& unit : order) {
            // Teammates are spared, but throwers can hurt themselves. If the thrower is not found,
            // nobody is spared.
            if (authorGroup && unit != authorGroup && SameTeam(*unit, *authorGroup)) continue;
            float nearest = settingsDistance;
            const RayCastData* first = nullptr;
            for (const auto& d : exposed)
                if (d.DataGroup == unit) {
                    // The first exposed point gives the direction of the hit mark, the nearest one
                    // the distance for the damage; they need not be the same. Units in order come
                    // from exposed, so first is always set.
                    if (!first) first = &d;
                    nearest = std::min(nearest, d.RayLen);
                }
            auto* object = UnitObjectOf(*unit);
            auto* marker = object ? object->GetComponentInChildren<GrenadeHitVfxRootView>() : nullptr;
            // A unit without a marker or surface loses only its hit mark; its damage is still
            // recorded below.
            if (!marker) {
                if (_Logger) _Logger->LogError("Cant get grenade hit point!");
            } else if (auto* surface = marker->GetComponent<weapons::SurfaceView>()) {
                const engine::Vector3 p = marker->transform()->position();
                const engine::Vector3 n = first->Direction.normalized();
                hits.push_back(std::make_shared<shared::protocol::HitData>(
                    std::vector<float>{p.x, p.y, p.z}, std::vector<float>{n.x, n.y, n.z}, surface->SurfaceId,
                    GrenadeUnitIdOf(*unit)));
            }
            // With a range of 10 and the nearest point at 4, the curve is read at 0.4; if it gives
            // 0.5 there, a damage of 80 becomes 40. Without a positive range the full damage
            // applies.
            const float f = settingsDistance > 0 ? distribution.Evaluate(nearest / settingsDistance) : 1.0f;
            const float amount = f * settingsDamage;
            const auto max = MaxOf(*unit);
            const float health = unit->HealthData ? unit->HealthData->HealValue() : 0.0f;
            const float armor = unit->HealthData ? unit->HealthData->ArmorValue() : 0.0f;
            // Health and armour values are offsets from the maximum, so the sum is what is left.
            // With maxima 100 and 50 and offsets -30 and -50, 70 remain: damage of 70 is a kill,
            // 69 a simple hit. The armour modifier is only sent along and plays no part here.
            const auto result = max.MaxHealth + max.MaxArmor + health + armor - amount <= 0
                                    ? shared::protocol::DamageResultType::GrenadeKill
                                    : shared::protocol::DamageResultType::SimpleHit;
            damages.push_back(std::make_shared<matchnet::protocol::DamageData>(
                unit->IdData, amount, 0.0f, armorMod, 1.0f, matchnet::protocol::DamageTarget::Body, result,
                matchnet::protocol::DamageType::None, true));
        }
        // Both signals go out together, even when the team check has left their lists empty.
        Send({std::make_shared<matchnet::protocol::ApplyDamageSignal>(author, grenade, equipment,
                                                                      std::move(damages)),
              std::make_shared<matchnet::protocol::GrenadeHitNetworkSignal>(grenade, std::move(hits))});
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            rt::Format("Cant process apply grenade damage because: {0}", std::string(e.what())));
    }
}

// The receiver has to be known, but an unknown thrower does not stop the tick; it only leaves out
// the team check.
void DamageConstructorContextService::ApplyPeriodicDamage(const ApplyPeriodicDamageSignal& signal) {
    auto receiver = GroupOf(signal.ReceiverId, "a damage area's tick");
    if (!receiver) return;
    // Armour counts toward what is left only for these two types. With 10 health and 50 armour
    // left, damage of 10 is a simple hit for them and a kill for other types.
    const bool armored =
        signal.DamageType == shared::DamageType::None || signal.DamageType == shared::DamageType::Armor;
    const auto max = MaxOf(*receiver);
    const float armor =
        armored ? max.MaxArmor + (receiver->HealthData ? receiver->HealthData->ArmorValue() : 0.0f) : 0.0f;
    auto author = GroupOf(signal.AuthorId, "a damage area's thrower");
    if (author && author != receiver && SameTeam(*author, *receiver)) return;
    const float health = receiver->HealthData ? receiver->HealthData->HealValue() : 0.0f;
    const auto result = armor + max.MaxHealth + health - signal.Damage <= 0
                            ? shared::protocol::DamageResultType::GrenadeKill
                            : shared::protocol::DamageResultType::SimpleHit;
    std::vector<std::shared_ptr<matchnet::protocol::DamageData>> damages{
        std::make_shared<matchnet::protocol::DamageData>(
            signal.ReceiverId, signal.Damage, 0.0f, signal.ArmorMod, 1.0f,
            matchnet::protocol::DamageTarget::Body, result,
            static_cast<matchnet::protocol::DamageType>(signal.DamageType), true)};
    Send({std::make_shared<matchnet::protocol::ApplyDamageSignal>(
        signal.AuthorId, receiver->IdData, signal.EquipmentIdData, std::move(damages))});
}

void DamageConstructorContextService::Send(const std::vector<std::shared_ptr<rt::Object>>& signals) {
    // With no sender the damage is not predicted locally either, as both deliveries go through it.
    if (!_MessageSender) {
        if (_Logger) _Logger->LogError("No message sender for grenade damage");
        return;
    }
    // Delivered here too: this client predicts the damage as it does a shot's.
    _MessageSender->SendNetworkSignals(true, true, signals, rt::TypeOf<matchnet::protocol::INetworkSignal>());
}

// Keeps each grenade's data by id from its creation signal, so that a removal naming only the id
// can find it. A removal for an unrecorded id is ignored.
void DeconstructionContextService::Load() {
    using GrenadeCreated = matchnet::DataCreatedSignal<shared::protocol::GrenadeData>;
    _SignalBus->Subscribe<GrenadeCreated>(
        [this](const std::shared_ptr<GrenadeCreated>& s) {
            auto id = s->Data ? s->Data->GetData<shared::protocol::IdIntData>() : nullptr;
            if (id) _DeconstructionDatas[id->Id] = s->Data;
        },
        this);
    _SignalBus->Subscribe<DeconstructionSignal>(
        [this](const DeconstructionSignal& s) {
            auto it = s.IdIntData ? _DeconstructionDatas.find(s.IdIntData->Id) : _DeconstructionDatas.end();
            if (it == _DeconstructionDatas.end()) return;
            auto view = it->second->GetData<shared::protocol::ViewData>();
            auto object = view ? view->CastView<GrenadeObjectViewData>() : nullptr;
            // A negative delay becomes 0. The object and the data use the same value, and the data
            // is removed even when there is no object to destroy.
            const float ttk = std::max(s.Ttk, 0.0f);
            // The map keeps the record: an id is never built twice in a match.
            if (object && object->Object) engine::Object::Destroy(object->Object.get(), ttk);
            // Held weakly, so a context that ends before the delay does is neither kept alive nor
            // called.
            std::weak_ptr<core::GameContext> context = _Context;
            const std::int32_t id = s.IdIntData->Id;
            engine::Tweens::DelayedCall(
                ttk,
                [context, id] {
                    if (auto c = context.lock()) c->RemoveData(id);
                },
                false);
        },
        this);
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::DamageConstructorContextService)
FOX_TYPE(fox::battle::consumables::DeconstructionContextService)
