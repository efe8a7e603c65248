/*
 * Carries out a grenade's detonation: the effects, the network announcement and the damage. A
 * definition group supplies damage, effect paths and tech data, and each of its parts may be null,
 * so they are checked where they are used. The frag strategy draws its ground effect in
 * ExplodeResult and deals damage separately in ApplyExplosionDamage, while the periodic one does
 * both in ExplodeResult, leaving a damage area on the ground. Effects are drawn whoever threw the
 * grenade; announcing and damaging wait for ThrowerIsHere. A frag grenade can also go off on
 * touch, through the collision handler that ApplyCollisionCheck installs.
 */
#include "battle/consumables/grenades/GrenadeExplodeStrategies.h"

#include <algorithm>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/weapons/DamageDistributionCurve.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "core/battle-helpers/CollisionCheckView.h"
#include "core/effects/VisualEffect.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/LayerMask.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "shared-logic/definitions/DefinitionObjects.h"

namespace fox::battle::consumables {

namespace {

// The surface kind of what a grenade touched: the collider's, else one of its children's.
std::optional<std::uint8_t> GrenadeSurfaceOf(const engine::Collider* collider) {
    // A contact may carry no collider, or one without an object; the hit is then still signalled,
    // with no surface kind.
    if (!collider || !collider->gameObject()) return std::nullopt;
    if (auto* view = collider->gameObject()->GetComponentInChildren<weapons::SurfaceView>())
        return view->SurfaceId;
    return std::nullopt;
}

}  // namespace

// Null has three causes here: no grenade definition, a resource that is not loaded, or a loaded
// one of another type. Callers must check the result.
GrenadeTechData* GrenadeDefGroup::TechData() const {
    if (!ItemGrenadeDef) return nullptr;
    if (auto loaded = shared::DefinitionObjects::TechData<matchnet::LoadedResource>(*ItemGrenadeDef))
        return dynamic_cast<GrenadeTechData*>(loaded->Resource.get());
    return nullptr;
}

// Null definitions give an empty group rather than an error, so the strategies fall back to zero
// sizes and no effects.
GrenadeDefGroup GrenadeDefGroup::Of(const shared::protocol::WrappedDefinitionsData* definitions) {
    GrenadeDefGroup g;
    if (!definitions) return g;
    g.ItemGrenadeDef = definitions->Get<shared::ItemGrenadeDef>();
    g.ItemDamageDef = definitions->Get<shared::ItemDamageDef>();
    g.ItemVfxDef = definitions->Get<shared::ItemVfxDef>();
    return g;
}

GrenadeExplodeStrategyBase::GrenadeExplodeStrategyBase(std::shared_ptr<core::ILogger> logger,
                                                       std::shared_ptr<core::SignalBus> signalBus,
                                                       std::shared_ptr<ConsumableDataGroup> data,
                                                       SendNetworkMessage sendNetworkSignal)
    : Logger(std::move(logger)),
      SignalBus(std::move(signalBus)),
      Data(std::move(data)),
      SendNetworkSignal(std::move(sendNetworkSignal)) {}

// Cuts a path down to the name effects are looked up by: "a/b/Boom" gives "Boom", and "Boom" stays
// as it is. A path ending in a slash gives an empty name, which PlayEffect ignores.
std::string GrenadeExplodeStrategyBase::EffectName(const std::string& vfxPath) {
    const auto at = vfxPath.rfind('/');
    return at == std::string::npos ? vfxPath : vfxPath.substr(at + 1);
}

void GrenadeExplodeStrategyBase::PlayEffect(const std::string& name, engine::Vector3 position,
                                            engine::Quaternion rotation) {
    if (name.empty()) return;
    auto* effect = core::VisualEffect::GetEffect<core::VisualEffect>(name);
    if (!effect) return;
    // Placed before Play, so the effect does not start where it was last used.
    effect->transform()->SetPositionAndRotation(position, rotation);
    effect->Play();
}

void GrenadeExplodeStrategyBase::DrawExplosion(engine::GameObject* grenade, const std::string& vfxPath) {
    if (!grenade) return;
    PlayEffect(EffectName(vfxPath), grenade->transform()->position(), engine::Quaternion::identity);
}

void GrenadeExplodeStrategyBase::SendExploded(const std::shared_ptr<shared::protocol::IdIntData>& sourceId) {
    // An unset sender has to be skipped, since calling an empty std::function throws.
    if (SendNetworkSignal)
        SendNetworkSignal(std::make_shared<matchnet::protocol::GrenadeExplodeNetworkSignal>(sourceId));
}

// Hooks the grenade's collisions. Each one fires a hit signal, whether or not it detonates;
// detonateNow follows only if the strategy's CheckCollision accepts the contact. Several contacts
// can be accepted in turn, so detonateNow must tolerate repeated calls.
void GrenadeExplodeStrategyBase::ApplyCollisionCheck(GrenadeView* grenadeView,
                                                     std::function<void()> detonateNow) {
    auto* check = grenadeView ? grenadeView->GetComponent<core::CollisionCheckView>() : nullptr;
    if (!check) return;
    auto bus = SignalBus;
    // The handler holds the strategy by raw pointer, so this weak reference has to be tested
    // before any member is touched.
    std::weak_ptr<bool> alive = _Alive;
    check->EnterCollision.Add(
        [this, alive, bus, detonateNow = std::move(detonateNow)](const engine::Collision& collision) {
            // The grenade's object may outlive its thrower's controllers.
            if (alive.expired()) return;
            // Without contact points the hit is reported at the world origin.
            const engine::Vector3 at =
                collision.contacts.empty() ? engine::Vector3(0, 0, 0) : collision.contacts.front().point;
            if (bus) bus->FireSignal(GrenadeHitSignal{GrenadeSurfaceOf(collision.collider), at});
            if (CheckCollision(collision) && detonateNow) detonateNow();
        });
}

// Only an object with a GrenadeTargetView, on itself or below it, sets the grenade off; walls and
// floors just make it bounce or rest. The collision's own object is preferred, with the collider's
// as the fallback.
bool FragGrenadeExplodeStrategy::CheckCollision(const engine::Collision& collision) {
    auto* object = collision.gameObject ? collision.gameObject
                                        : (collision.collider ? collision.collider->gameObject() : nullptr);
    return object && object->GetComponentInChildren<GrenadeTargetView>() != nullptr;
}

void FragGrenadeExplodeStrategy::ExplodeResult(engine::GameObject* grenade,
                                               const std::shared_ptr<shared::protocol::IdIntData>&,
                                               const std::shared_ptr<shared::protocol::EquipmentIdData>&,
                                               const GrenadeDefGroup& def) {
    if (!grenade) return;
    const engine::Vector3 from = grenade->transform()->position();
    // The damage radius doubles as the ray's length, so a grenade that bursts higher above the
    // ground than that leaves no impact effect. A missing definition gives 0.
    const float length =
        def.ItemDamageDef && def.ItemDamageDef->Distance ? def.ItemDamageDef->Distance->BaseValue : 0.0f;
    auto logger = Logger;
    RayCastJobUtils::RayCastJob(
        1, [length](int) { return length; }, core::gameplay::LayerUtils::GetLayerForVisibility(),
        [](int) { return engine::Vector3(0, -1, 0); }, [from](int) { return from; },
        [this, logger](std::span<const engine::RaycastHit> hits) {
            // The result may hold entries without a collider, so a non-empty span does not yet
            // mean that something was hit.
            const bool any = std::any_of(hits.begin(), hits.end(), [](const auto& h) { return h.collider; });
            if (!any) {
                if (logger) logger->Log("There is no surface below explosion");
                return;
            }
            for (const auto& hit : hits) {
                auto* surface = hit.collider ? hit.collider->GetComponent<weapons::SurfaceView>() : nullptr;
                if (!surface) continue;
                // The surface kind picks the effect: SurfaceId 3 plays "3GrenadeImpactVFX".
                // Turning up onto the normal makes it stand out from slopes and walls.
                PlayEffect(std::to_string(surface->SurfaceId) + "GrenadeImpactVFX", hit.point,
                           engine::Quaternion::FromToRotation(engine::Vector3::up, hit.normal));
            }
        },
        true);
}

void FragGrenadeExplodeStrategy::ApplyExplosionDamage(
    engine::GameObject* grenade, const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
    const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData, const GrenadeDefGroup& def) {
    if (!ThrowerIsHere() || !grenade || !def.ItemDamageDef) return;
    const auto& damage = *def.ItemDamageDef;
    const auto* curve = weapons::DamageDistributionCurve::Of(damage);
    // Without a falloff curve nothing is announced or damaged, as this return comes before
    // SendExploded.
    if (!curve) {
        if (Logger)
            Logger->LogError("Cant get distribution for " + damage.DistributionPath.ValueOr(std::string()));
        return;
    }
    SendExploded(sourceId);
    if (!SignalBus) return;
    // The signal carries the centre, radius, base damage and curve; whoever receives it works out
    // the damage for each target. Missing values go out as 0.
    SignalBus->FireSignal(ConstructGrenadeDamageAtPointSignal{
        Data->IdData, sourceId, equipmentIdData, damage.Damage ? damage.Damage->BaseValue : 0.0f,
        GrenadeArmorMod(damage), damage.Distance ? damage.Distance->BaseValue : 0.0f,
        grenade->transform()->position(), *curve});
}

PeriodicGrenadeExplodeStrategy::PeriodicGrenadeExplodeStrategy(
    std::shared_ptr<core::ILogger> logger, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<ConsumableDataGroup> data, SendNetworkMessage sendNetworkSignal,
    std::shared_ptr<core::UnityComponentPoolContainer> pool)
    : GrenadeExplodeStrategyBase(std::move(logger), std::move(signalBus), std::move(data),
                                 std::move(sendNetworkSignal)),
      _ComponentPoolContainer(std::move(pool)) {}

// Areas still running must end with their strategy. Finished ones stay listed until the next
// explosion, so Dispose may reach an area that is already disposed.
PeriodicGrenadeExplodeStrategy::~PeriodicGrenadeExplodeStrategy() {
    for (const auto& area : areas_) area->Dispose();
}

// Tries the shared pool, then an inactive spare, then creates a new object. `pooled` may be true
// only when the pool container exists, as it is dereferenced unchecked.
PeriodicDamageAreaView* PeriodicGrenadeExplodeStrategy::TakeAreaView(bool pooled) {
    if (pooled)
        if (auto* view = _ComponentPoolContainer->Pop<PeriodicDamageAreaView>()) return view;
    // Without the client's pool, the strategy's own: an inactive one is free.
    for (const auto& spare : spare_)
        if (spare && !spare->gameObject()->activeSelf()) {
            // Activating the spare is also what marks it as taken for the next search.
            spare->gameObject()->SetActive(true);
            return spare.get();
        }
    auto* object = engine::GameObject::Create("PeriodicDamageArea");
    object->set_layer(engine::LayerMask::NameToLayer("Action"));
    auto* view = object->AddComponent<PeriodicDamageAreaView>();
    spare_.emplace_back(view);
    return view;
}

void PeriodicGrenadeExplodeStrategy::ExplodeResult(
    engine::GameObject* grenade, const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
    const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData, const GrenadeDefGroup& def) {
    if (!grenade) return;
    const engine::Vector3 from = grenade->transform()->position();
    // Filled by reference from the callback and read right after the call, so the ray job must
    // complete before RayCastJob returns.
    std::optional<engine::RaycastHit> ground;
    RayCastJobUtils::RayCastJob(
        1, [](int) { return 10.0f; }, core::gameplay::LayerUtils::GetLayerForVisibility(),
        [](int) { return engine::Vector3(0, -1, 0); }, [from](int) { return from; },
        [&ground](std::span<const engine::RaycastHit> hits) {
            if (!hits.empty() && hits.front().collider) ground = hits.front();
        },
        true);
    // With no ground within 10 units below, the grenade leaves no effect, no announcement and no
    // damage area.
    if (!ground) {
        if (Logger) Logger->Log("There is no surface below explosion");
        return;
    }
    const std::string vfx =
        def.ItemVfxDef ? def.ItemVfxDef->PeriodicVfxPath.ValueOr(std::string()) : std::string();
    const float size =
        def.ItemDamageDef && def.ItemDamageDef->Distance ? def.ItemDamageDef->Distance->BaseValue : 0.0f;
    const float lifetime = def.ItemDamageDef ? def.ItemDamageDef->Lifetime : 0.0f;
    PeriodicVisualView* visual = nullptr;
    if (auto* effect =
            vfx.empty() ? nullptr : core::VisualEffect::GetEffect<core::VisualEffect>(EffectName(vfx))) {
        effect->transform()->SetPositionAndRotation(ground->point, engine::Quaternion::identity);
        // Kept beyond the effect's start because its mesh later shapes the damage area.
        visual = effect->GetComponentInChildren<PeriodicVisualView>(true);
        if (visual) visual->Init(size, lifetime);
        effect->Play();
    }
    // Other clients stop here with the visuals alone; the area and its damage belong to the
    // thrower's side.
    if (!ThrowerIsHere()) return;
    SendExploded(sourceId);
    // Drops finished areas before adding one, so the list does not grow with every grenade thrown.
    std::erase_if(areas_, [](const auto& area) { return area->Disposed(); });
    const bool pooled =
        _ComponentPoolContainer && _ComponentPoolContainer->TypeRegistered<PeriodicDamageAreaView>();
    auto* view = TakeAreaView(pooled);
    view->transform()->SetPositionAndRotation(ground->point, engine::Quaternion::identity);
    // Damage takes the shape of the drawn effect; a plain disc stands in when there is no visual.
    const engine::Mesh mesh = visual ? visual->Mesh() : PeriodicVisualView::Disc(2, 8);
    _Area =
        std::make_shared<PeriodicDamageArea>(view, Data->IdData, sourceId, SignalBus, def, equipmentIdData,
                                             pooled ? _ComponentPoolContainer : nullptr, mesh);
    // _Area is just the latest one, while this list keeps earlier areas that are still burning
    // alive.
    areas_.push_back(_Area);
}

}  // namespace fox::battle::consumables
