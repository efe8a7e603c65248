/*
 * Plays the battle's visual effects: impacts, bullet traces, muzzle flashes and ejected shells,
 * plus pooled explosions and heals. Load subscribes, builds the name tables and warms the effects;
 * each created unit is then stored by id, so that a later shot or melee signal can find its
 * author's data. A gunshot runs as a coroutine over three frames, while melee and grenade hits go
 * straight to PlayHitEffects. Effects are fetched by name from core::VisualEffect, so the names
 * built here have to match the effect resources. The end of the match stops new hits, and Unload
 * drops the remaining subscriptions.
 */
#include "battle/hud/vfx/VfxContextService.h"

#include <algorithm>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/units/UnitViews.h"
#include "core/effects/ParticleEffect.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::battle::hud {

// Checked for gunshots only; melee hits, grenade hits and the pooled effects play regardless.
bool VfxContextService::TEST_IsEnabled = true;

namespace {

using shared::protocol::PersonType;

// The index is the surface id of a hit and the text begins the name of its impact effect, so id 3
// leads to a name starting with Metal. Reordering the entries would give surfaces the wrong
// effect.
constexpr const char* kSurfaceNames[VfxContextService::kSurfaceCount] = {
    "None",     "Stone", "Flesh", "Metal", "Sand", "Wood",
    "HeadShot", "Glass", "Misc",  "Grass", "Snow", "Deflected"};
// Indexed by the numeric value of PersonType.
constexpr const char* kPersonNames[VfxContextService::kPersonCount] = {"None", "First", "Third"};
// Index of the Deflected entry in kSurfaceNames; the two have to change together.
constexpr std::uint8_t kDeflected = 11;
// Where warmed effects play out of the players' sight.
constexpr float kHeightLoadedObjects = 500.0f;

// A missing list or one with fewer than three values gives a default vector; values after the
// third are ignored.
engine::Vector3 VectorOf(const rt::Nullable<std::vector<float>>& values) {
    if (!values || values->size() < 3) return {};
    return {(*values)[0], (*values)[1], (*values)[2]};
}

// A value outside the table falls back to index 0, so the name lookups stay within their arrays.
std::size_t PersonIndex(PersonType person) {
    const auto i = static_cast<std::size_t>(person);
    return i < VfxContextService::kPersonCount ? i : 0;
}

// ImpactName returns a reference, so its fallback string has to outlive the call.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

}  // namespace

void VfxContextService::Load() {
    // Created before the subscriptions, because OnUnitCreated and the hit handlers use it without
    // a null check.
    _Participants =
        std::make_unique<MappedIntArray<std::shared_ptr<matchnet::protocol::ImmortalityDataGroup>>>(
            PlayersCount);
    // Bullets and trails handed to _LifetimeController advance only through this update.
    if (_EngineEventProvider)
        _Update = _EngineEventProvider->OnUpdate().Subscribe([this] { _LifetimeController.Update(); });
    auto& bus = *_SignalBus;
    _EndGame = bus.SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { OnEndGame(); }, this);
    _UnitCreated = bus.SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
    _Gunshot = bus.SubscribeScoped<network::GunshotVfxSignal>(
        [this](const network::GunshotVfxSignal& s) { OnGunshot(s); }, this);
    _Melee = bus.SubscribeScoped<network::MeleeVfxSignal>(
        [this](const network::MeleeVfxSignal& s) { OnMelee(s); }, this);
    _GrenadeHit = bus.SubscribeScoped<network::GrenadeHitVfxSignal>(
        [this](const network::GrenadeHitVfxSignal& s) { OnGrenadeHit(s); }, this);
    // The pooled timed effects hear their own signal; no content fires it yet.
    _Explosions = std::make_unique<ExplosionsVfxController>(_ResourceLoaderService.get(), kExplosionsFolder);
    // Both controllers have to exist before the two subscriptions that follow, whose handlers call
    // them directly.
    _Heals = std::make_unique<HealVfxController>(_ResourceLoaderService.get(), kHealsFolder);
    _PlayVfx = bus.SubscribeScoped<PlayVfxSignal>(
        [this](const PlayVfxSignal& s) {
            _Explosions->OnSignal(s);
            _Heals->OnSignal(s);
        },
        this);
    _Death = bus.SubscribeScoped<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            _Explosions->OnSignal(s);
            _Heals->OnSignal(s);
        },
        this);
    core::VisualEffect::TryPrewarmSystem();
    // PlayShell searches this list to learn whether a weapon group has a shell effect of its own.
    _CachedVfxResourceNames = core::VisualEffect::GetCachedVfxResourceNames();
    FillNameMaps();
    WarmEffects();
}

void VfxContextService::Unload() {
    *_Alive = false;
    // The cache grows only when every instance of a name is busy: the host's count against the plan
    // shows whether the pre-warm covered the battle.
    engine::GameObject* host = core::VisualEffect::EffectsHost();
    core::ConsoleLog::Write(
        core::LogType::Log,
        rt::Format("Battle effects: {0} impacts, {1} traces, {2} muzzle flashes; {3} effect instances for a "
                   "pre-warm of {4}",
                   Impacts, Traces, Flashes, host ? host->transform()->childCount() : 0,
                   static_cast<int>(core::VisualEffect::DownloadListSize())));
    // Clearing _Alive above stops gunshot coroutines that are waiting for a frame; the resets stop
    // new calls into the service.
    _Update.Reset();
    _EndGame.Reset();
    _PlayVfx.Reset();
    _Death.Reset();
    // Drops the unit and hit subscriptions too when the service is unloaded before the match has
    // ended.
    OnEndGame();
}

// The names are built once, so that a shot normally needs no string work. Person index 1 gives
// FirstPersonMuzzleVFX and FirstPersonBulletTraceVFX; surface 3 gives Metal followed by
// IMPACT_VFX.
void VfxContextService::FillNameMaps() {
    for (int s = 0; s < kSurfaceCount; ++s)
        _ImpactNames[s] = std::string(kSurfaceNames[s]) + std::string(IMPACT_VFX);
    for (int p = 0; p < kPersonCount; ++p) {
        const std::string person = kPersonNames[p];
        _MuzzleNames[p] = person + "PersonMuzzleVFX";
        _TraceNames[p] = person + "PersonBulletTraceVFX";
        _ShellNames[p] = person + "_" + std::string(shellVfxBaseName);
    }
}

// Shows each listed effect once, far above the scene, so that it is drawn before a fight first
// needs it. AutoDisable hides it again a second later.
void VfxContextService::WarmEffects() {
    for (core::VisualEffect* effect : core::VisualEffect::EffectsForTextureAndShaderPrewarm()) {
        if (!effect) continue;
        engine::GameObject* object = effect->gameObject();
        // Moved before it is activated, so that it does not appear at its old place.
        object->transform()->set_position({0, kHeightLoadedObjects, 0});
        object->SetActive(true);
        // This search leaves out inactive objects, so the effect has to be active by now.
        for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(false))
            system->Emit(1);
        if (_RoutineExecutor)
            _RoutineExecutor->StartCoroutine(AutoDisable(engine::Ref<engine::GameObject>(object)));
    }
}

// The effect is held by reference object and looked up again after the wait, since it may have
// been destroyed in that second.
engine::Coroutine VfxContextService::AutoDisable(engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitForSeconds{1.0f};
    engine::GameObject* object = effect.get();
    if (!object) co_return;
    // With the object now inactive, the search that follows has to include inactive systems to
    // find any.
    object->SetActive(false);
    // An inactive system ages nothing: the warming particle would wait for the effect's first play.
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Clear();
}

void VfxContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    using matchnet::protocol::DataGroupGetter;
    // May be null and is stored even so; PlayHitEffects checks the group before reading it.
    auto immortality = DataGroupGetter::GetDataGroupClient<matchnet::protocol::ImmortalityDataGroup>(unit);
    auto id = unit.GetData<shared::protocol::IdIntData>();
    if (!id) return;
    _Participants->Set(id->Id, immortality);
    // Stored for every unit with an id, before the check for the local one. The entry holds shared
    // data, so the weapon active at the time of the shot is read from it later.
    _Shooters[id->Id] = {unit.GetData<shared::protocol::ViewData>(),
                         unit.GetData<shared::protocol::PersonData>(),
                         unit.GetData<WeaponItemEquipmentData>()};
    auto current = unit.GetData<shared::protocol::CurrentClientData>();
    if (!current || !current->IsCurrent()) return;
    // The first current unit stays the local one; a further one is logged and ignored, though it
    // can still shoot and be hit.
    if (_LocalUnitId) {
        _Logger->LogError(
            rt::Format("MORE THEN ONE UNIT IS CURRENT, WTF?! old: {0}, new: {1}", *_LocalUnitId, id->Id));
        return;
    }
    _LocalUnitId = id->Id;
}

void VfxContextService::OnGunshot(const network::GunshotVfxSignal& signal) {
    if (!TEST_IsEnabled || !_RoutineExecutor) return;
    _RoutineExecutor->StartCoroutine(PlayAllEffects(signal));
}

// Shows one shot over three frames: impacts and traces first, then the muzzle flash, then the
// shell. The signal is taken by value because the coroutine goes on after the handler has
// returned.
engine::Coroutine VfxContextService::PlayAllEffects(network::GunshotVfxSignal signal) {
    std::weak_ptr<bool> alive = _Alive;
    if (!signal.ShootSourceId) co_return;
    auto found = _Shooters.find(signal.ShootSourceId->Id);
    if (found == _Shooters.end()) co_return;
    // Copied, since the map entry may be replaced while the coroutine waits.
    const Shooter shooter = found->second;
    UnitRootView* root = RootViewOf(shooter.ViewData.get());
    if (!root) co_return;
    std::shared_ptr<shared::protocol::PersonData> person = shooter.PersonData;
    if (!person) co_return;
    // The item and the weapon model are both taken before the first wait, so a weapon switch in
    // between does not change which weapon's shell is thrown.
    std::shared_ptr<shared::protocol::Item> weaponItem;
    if (shooter.ItemEquipmentData && shooter.ItemEquipmentData->ActiveItem())
        weaponItem = shooter.ItemEquipmentData->ActiveItem()->Weapon;
    engine::GameObject* personObject = nullptr;
    // The muzzle comes from the model in use: the first-person one in first-person view, the
    // third-person one otherwise.
    if (person->IsFPV()) {
        if (auto* first = root->GetView<FirstPersonView>()) personObject = first->gameObject();
    } else if (auto* third = root->GetView<ThirdPersonView>()) {
        personObject = third->gameObject();
    }
    auto* rig = personObject ? personObject->GetComponent<WeaponRigSync>() : nullptr;
    engine::Ref<core::ViewsContainer> weapon(rig ? rig->Weapon() : nullptr);
    if (!weapon) co_return;
    engine::Ref<MuzzleSpawnView> muzzle(GetMuzzleSpawn(weapon.get()));
    if (!muzzle) co_return;

    PlayHitEffects(signal.HitData, muzzle.get(), person.get(), {});
    co_await engine::NextFrame{};
    // After each wait the service may be destroyed or unloaded and the model may be gone, so this
    // is tested before a member is touched.
    if (alive.expired() || !*alive.lock() || !muzzle) co_return;
    PlayMuzzleFlash(muzzle.get(), *person);
    co_await engine::NextFrame{};
    if (alive.expired() || !*alive.lock() || !weapon) co_return;
    if (auto* host = weapon->GetView<ui::ShellParticelsHostView>()) {
        std::shared_ptr<const shared::ItemGroupDef> group;
        if (weaponItem)
            if (auto wrapped = weaponItem->GetData<shared::protocol::WrappedDefinitionsData>())
                group = wrapped->Get<shared::ItemGroupDef>();
        PlayShell(host->transform(), *person, group.get());
    }
}

// Picks the muzzle with the highest Layer and remembers it per weapon model. A weapon without a
// muzzle is remembered as well, so it is not searched again on each shot.
MuzzleSpawnView* VfxContextService::GetMuzzleSpawn(core::ViewsContainer* weapon) {
    if (!weapon) return nullptr;
    auto cached = _MuzzleSpawnCache.find(weapon);
    // An entry of a destroyed model whose address was reused is not the answer for the new one.
    if (cached != _MuzzleSpawnCache.end() && cached->second.Model.get() == weapon)
        return cached->second.Muzzle.get();
    std::vector<MuzzleSpawnView*> views = weapon->GetViews<MuzzleSpawnView>();
    // The stable sort keeps the order of equal layers: of layers 0, 2 and 2, the first one with 2
    // is taken.
    std::stable_sort(views.begin(), views.end(),
                     [](const MuzzleSpawnView* a, const MuzzleSpawnView* b) { return a->Layer > b->Layer; });
    MuzzleSpawnView* muzzle = views.empty() ? nullptr : views.front();
    _MuzzleSpawnCache[weapon] = {engine::Ref<core::ViewsContainer>(weapon),
                                 engine::Ref<MuzzleSpawnView>(muzzle)};
    return muzzle;
}

// Without a main camera the default vector is used, so impacts still get a rotation.
engine::Vector3 VfxContextService::ViewerPosition() const {
    if (engine::Camera* main = engine::Camera::main()) return main->transform()->position();
    return {};
}

// Each hit can give an impact and a trace, decided separately. A null muzzle or personData means
// no trace, and a prefix picks a special set of impact effects.
void VfxContextService::PlayHitEffects(const network::HitList& hits, MuzzleSpawnView* muzzle,
                                       const shared::protocol::PersonData* personData,
                                       std::string_view prefix) {
    for (const auto& hit : hits) {
        if (!hit) continue;
        const engine::Vector3 p = VectorOf(hit->Position);
        const engine::Vector3 n = VectorOf(hit->Normal);
        // Both optional: while the local unit is unknown, a hit that names no unit draws no impact.
        if (hit->SurfaceId && hit->RecieverIntId != _LocalUnitId) {
            std::uint8_t surface = *hit->SurfaceId;
            // A hit on an immortal unit shows the deflected effect in place of its real surface.
            if (hit->RecieverIntId && _Participants->Contains(*hit->RecieverIntId)) {
                const auto& group = _Participants->Get(*hit->RecieverIntId);
                if (group && group->ImmortalData && group->ImmortalData->IsImmortal) surface = kDeflected;
            }
            const std::string* name = &ImpactName(surface);
            if (!prefix.empty()) {
                _NameBuilder.clear();
                // The prefix goes between surface and suffix: surface 3 with Grenade gives
                // MetalGrenade followed by IMPACT_VFX. A surface beyond the table is written as
                // its number.
                _NameBuilder += surface < kSurfaceCount ? kSurfaceNames[surface] : std::to_string(surface);
                _NameBuilder += prefix;
                _NameBuilder += IMPACT_VFX;
                name = &_NameBuilder;
            }
            if (auto* effect = core::VisualEffect::GetEffect<core::ParticleEffect>(*name)) {
                // The small step along the normal keeps the effect from lying exactly in the hit
                // surface.
                const engine::Vector3 at = p + n * 0.0001f;
                engine::Quaternion rotation = engine::Quaternion::FromToRotation(engine::Vector3::up, n);
                // The effect's up axis already follows the normal; this turns it within the
                // surface so that its forward axis points away from the viewer. With normal
                // (0,1,0), a hit at the origin and a camera at (0,2,-3), the projected direction
                // is about (0,0,3). Looking straight along the normal leaves no direction, and the
                // first rotation stays.
                const engine::Vector3 view = engine::Vector3::ProjectOnPlane(at - ViewerPosition(), n);
                if (view.sqrMagnitude() > 0.0f)
                    rotation = engine::Quaternion::FromToRotation(rotation * engine::Vector3::forward, view) *
                               rotation;
                effect->transform()->SetPositionAndRotation(at, rotation);
                effect->Play();
                ++Impacts;
            }
        }
        if (muzzle && personData) {
            const engine::Vector3 from = muzzle->transform()->position();
            const float dist = engine::Vector3::Distance(from, p);
            const engine::Vector3 towards = p - from;
            // With the hit exactly at the muzzle there is no direction to look along, so the
            // muzzle's own rotation is used.
            const engine::Quaternion rotation = towards.sqrMagnitude() > 0.0f
                                                    ? engine::Quaternion::LookRotation(towards)
                                                    : muzzle->transform()->rotation();
            PlayBulletTrace(from, rotation, *personData, dist);
        }
    }
}

void VfxContextService::PlayBulletTrace(engine::Vector3 position, engine::Quaternion rotation,
                                        const shared::protocol::PersonData& personData, float dist) {
    const std::string& name = TraceName(personData.PersonType());
    auto* bullet = core::VisualEffect::GetEffect<core::ParticleEffect>(name);
    if (!bullet) return;
    bullet->gameObject()->SetActive(true);
    const float speed = bullet->GetParticleSpeed();
    // The bullet lives as long as its flight takes: 50 units at speed 200 give 0.25 seconds,
    // raised to kMinBulletLifeTime if that is longer. A speed of 0 would divide by zero, so it
    // gives the minimum.
    const float bulletLifeTime = std::max(speed > 0.0f ? dist / speed : 0.0f, kMinBulletLifeTime);
    // A second instance: the first is active now.
    auto* trail = core::VisualEffect::GetEffect<core::ParticleEffect>(name);
    if (!trail) return;
    trail->gameObject()->SetActive(true);
    // The lifetime controller takes over both instances here, with separate lifetimes for bullet
    // and trail.
    _LifetimeController.AddNewBullet(bullet, trail, position, rotation, bulletLifeTime, _TrailLifeTime);
    ++Traces;
}

void VfxContextService::PlayMuzzleFlash(MuzzleSpawnView* muzzle,
                                        const shared::protocol::PersonData& personData) {
    auto* effect = core::VisualEffect::GetEffect<core::ParticleEffect>(MuzzleName(personData.PersonType()));
    // A muzzle on a hidden weapon model gets no flash, and Flashes counts only those that were
    // played.
    if (!effect || !muzzle || !muzzle->gameObject()->activeInHierarchy()) return;
    // It follows the weapon while it plays.
    effect->transform()->SetParent(muzzle->transform(), false);
    effect->transform()->set_localPosition({});
    effect->transform()->set_localRotation(engine::Quaternion::identity);
    effect->Play();
    ++Flashes;
}

void VfxContextService::PlayShell(engine::Transform* host, const shared::protocol::PersonData& personData,
                                  const shared::ItemGroupDef* groupDef) {
    if (!host) return;
    const PersonType person = personData.PersonType();
    const std::string* name = &ShellName(person);
    // A weapon group may have its own shell: person First and a last group of Rifle give First_,
    // the base name and _Rifle. That name is used only if it is among the cached ones; otherwise
    // the plain one stays.
    if (groupDef && !groupDef->GroupArray().empty()) {
        _NameBuilder.clear();
        _NameBuilder += kPersonNames[PersonIndex(person)];
        _NameBuilder += "_";
        _NameBuilder += shellVfxBaseName;
        _NameBuilder += "_";
        _NameBuilder += groupDef->GroupArray().back();
        if (std::find(_CachedVfxResourceNames.begin(), _CachedVfxResourceNames.end(), _NameBuilder) !=
            _CachedVfxResourceNames.end())
            name = &_NameBuilder;
    }
    // One emitter per name serves every shot.
    auto* effect = core::VisualEffect::GetEffect<core::SingleParticleEffect>(
        *name, [](core::VisualEffect*) { return true; });
    if (!effect) return;
    // The emitter visits the host only to take its place and rotation. Going back with the world
    // position kept leaves it where the shot happened, instead of following the weapon.
    engine::Transform* parent = effect->transform()->parent();
    effect->transform()->SetParent(host, false);
    effect->transform()->set_localPosition({});
    effect->transform()->set_localRotation(engine::Quaternion::identity);
    effect->Play();
    effect->transform()->SetParent(parent, true);
}

void VfxContextService::OnMelee(const network::MeleeVfxSignal& signal) {
    // The 0 serves only the lookup and the warning. A signal without a source is refused even if a
    // unit with id 0 exists.
    const std::int32_t id = signal.MeleeSourceId ? signal.MeleeSourceId->Id : 0;
    auto found = _Shooters.find(id);
    if (!signal.MeleeSourceId || found == _Shooters.end()) {
        _Logger->LogWarning(rt::Format("There is no attack author data for: {0}", id));
        return;
    }
    // No muzzle is passed, so a melee hit draws impacts and no bullet trace.
    PlayHitEffects(signal.HitData, nullptr, found->second.PersonData.get(), {});
}

void VfxContextService::OnGrenadeHit(const network::GrenadeHitVfxSignal& signal) {
    PlayHitEffects(signal.HitData, nullptr, nullptr, "Grenade");
}

// Stops new units and new hits from being handled. The update, the pooled effects and _EndGame
// itself stay until Unload, so traces in flight can still run out.
void VfxContextService::OnEndGame() {
    _UnitCreated.Reset();
    _Gunshot.Reset();
    _Melee.Reset();
    _GrenadeHit.Reset();
}

// The reference points into the prepared table and stays valid while the service lives; a surface
// beyond the table gets the shared empty name.
const std::string& VfxContextService::ImpactName(std::uint8_t surface) const {
    return surface < kSurfaceCount ? _ImpactNames[surface] : NoName();
}
const std::string& VfxContextService::MuzzleName(PersonType person) const {
    return _MuzzleNames[PersonIndex(person)];
}
const std::string& VfxContextService::TraceName(PersonType person) const {
    return _TraceNames[PersonIndex(person)];
}
const std::string& VfxContextService::ShellName(PersonType person) const {
    return _ShellNames[PersonIndex(person)];
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::VfxContextService)
