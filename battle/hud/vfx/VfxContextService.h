#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/containers/MappedIntArray.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/hud/vfx/VfxControllers.h"
#include "battle/hud/vfx/VfxLifetimeController.h"
#include "battle/hud/vfx/VfxViews.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::shared {
class ItemGroupDef;
}

namespace fox::battle::hud {

// Turns relayed attacks into effects from the effect cache: per hit of a shot a surface impact and a
// trace from the muzzle, then the muzzle flash, then the ejected shell, a frame apart; melee and
// grenade hits draw impacts only. Units immune to damage show the deflection impact, and the local
// player's own unit shows none.
class VfxContextService final : public battle::GameContextService {
    FOX_CLASS(VfxContextService, "GamePlay.Vfx.VfxContextService", battle::GameContextService)
    FOX_DEPENDENCIES(VfxContextService, FOX_DEPENDENCY(_RoutineExecutor),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_ResourceLoaderService))

public:
    static constexpr std::string_view shellVfxBaseName = "ShellParticles";
    static constexpr std::string_view IMPACT_VFX = "ImpactVFX";
    static constexpr float _TrailLifeTime = 1.2f;
    static constexpr float kMinBulletLifeTime = 0.035f;
    static constexpr int kSurfaceCount = 12;
    static constexpr int kPersonCount = 3;
    // The developer console's switch: while off, shots draw nothing.
    static bool TEST_IsEnabled;
    // Where the pooled timed effects' templates are.
    static constexpr const char* kExplosionsFolder = "Prefabs/Vfx/Explosions";
    static constexpr const char* kHealsFolder = "Prefabs/Vfx/Heals";

    void Load() override;
    void Unload() override;

    void OnUnitCreated(const shared::protocol::UnitData& unit);
    void OnGunshot(const network::GunshotVfxSignal& signal);
    void OnMelee(const network::MeleeVfxSignal& signal);
    void OnGrenadeHit(const network::GrenadeHitVfxSignal& signal);
    void OnEndGame();

    // The highest-layer muzzle point of a weapon model (of equals the first), cached per model, an
    // absent one too.
    MuzzleSpawnView* GetMuzzleSpawn(core::ViewsContainer* weapon);
    // Impacts per hit (none on the local unit's own body, the deflection look on immune units) and,
    // with a muzzle and person data, a trace per hit.
    void PlayHitEffects(const network::HitList& hits, MuzzleSpawnView* muzzle,
                        const shared::protocol::PersonData* personData, std::string_view prefix);
    void PlayMuzzleFlash(MuzzleSpawnView* muzzle, const shared::protocol::PersonData& personData);
    void PlayShell(engine::Transform* host, const shared::protocol::PersonData& personData,
                   const shared::ItemGroupDef* groupDef);

    const std::string& ImpactName(std::uint8_t surface) const;
    const std::string& MuzzleName(shared::protocol::PersonType person) const;
    const std::string& TraceName(shared::protocol::PersonType person) const;
    const std::string& ShellName(shared::protocol::PersonType person) const;
    const std::optional<std::int32_t>& LocalUnitId() const { return _LocalUnitId; }
    VfxLifetimeController& LifetimeController() { return _LifetimeController; }
    std::size_t MuzzleCacheSize() const { return _MuzzleSpawnCache.size(); }
    // What the service drew: impacts, traces and muzzle flashes.
    int Impacts = 0, Traces = 0, Flashes = 0;
    ExplosionsVfxController* Explosions() const { return _Explosions.get(); }
    HealVfxController* Heals() const { return _Heals.get(); }

private:
    engine::Coroutine PlayAllEffects(network::GunshotVfxSignal signal);
    engine::Coroutine AutoDisable(engine::Ref<engine::GameObject> effect);
    void PlayBulletTrace(engine::Vector3 position, engine::Quaternion rotation,
                         const shared::protocol::PersonData& personData, float dist);
    void FillNameMaps();
    void WarmEffects();
    engine::Vector3 ViewerPosition() const;

    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::unique_ptr<ExplosionsVfxController> _Explosions;
    std::unique_ptr<HealVfxController> _Heals;

    std::unique_ptr<MappedIntArray<std::shared_ptr<matchnet::protocol::ImmortalityDataGroup>>> _Participants;
    // What a unit's shots read of it: its view, its person view and its weapons.
    struct Shooter {
        std::shared_ptr<shared::protocol::ViewData> ViewData;
        std::shared_ptr<shared::protocol::PersonData> PersonData;
        std::shared_ptr<WeaponItemEquipmentData> ItemEquipmentData;
    };
    std::map<std::int32_t, Shooter> _Shooters;
    std::optional<std::int32_t> _LocalUnitId;
    std::array<std::string, kSurfaceCount> _ImpactNames;
    std::array<std::string, kPersonCount> _MuzzleNames, _TraceNames, _ShellNames;
    struct MuzzleEntry {
        engine::Ref<core::ViewsContainer> Model;
        engine::Ref<MuzzleSpawnView> Muzzle;
    };
    std::map<const core::ViewsContainer*, MuzzleEntry> _MuzzleSpawnCache;
    std::vector<std::string> _CachedVfxResourceNames;
    std::string _NameBuilder;
    VfxLifetimeController _LifetimeController;
    // Routines check it after each frame: a gunshot in flight when the service unloads stops there.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
    rt::ScopedSubscription _Update;
    rt::ScopedSubscription _EndGame, _UnitCreated, _Gunshot, _Melee, _GrenadeHit, _PlayVfx, _Death;
};

}  // namespace fox::battle::hud
