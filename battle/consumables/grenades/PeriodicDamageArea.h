#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/consumables/grenades/GrenadeExplodeStrategies.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::consumables {

// The trigger spheres of a damage area (a pooled scene object): tells who enters and leaves, and
// the frames while it is in use.
class PeriodicDamageAreaView final : public engine::MonoBehaviour, public engine::IPhysicsMessages {
    FOX_CLASS(PeriodicDamageAreaView, "GamePlay.Consumables.PeriodicDamageAreaView", engine::MonoBehaviour)
public:
    PeriodicDamageAreaView() = default;
    PeriodicDamageAreaView(const PeriodicDamageAreaView& other)
        : engine::MonoBehaviour(other), _SphereRadius(other._SphereRadius) {}

    // The template the pool makes these from (registered by the consumable context service).
    static constexpr const char* PrefabPath = "Prefabs/Game/PeriodicDamageArea";

    rt::Event<const std::shared_ptr<shared::protocol::IdIntData>&> OnEnter;
    rt::Event<const std::shared_ptr<shared::protocol::IdIntData>&> OnExit;
    rt::Event<> OnUpdate;

    // The sphere of index k, made on demand; spheres are kept and reused.
    engine::SphereCollider* Sphere(std::size_t k);
    const std::vector<engine::Ref<engine::SphereCollider>>& Colliders() const { return _Colliders; }
    // Every sphere back to centre zero and off.
    void ResetSpheres();

    float _SphereRadius = 0.5f;
    std::int32_t _CollidersCount = 30;

    void Awake() override { ResetSpheres(); }
    void Update() override { OnUpdate.Invoke(); }
    void OnTriggerEnter(engine::Collider& other) override { Tell(other, OnEnter); }
    void OnTriggerExit(engine::Collider& other) override { Tell(other, OnExit); }

private:
    void Tell(engine::Collider& other, rt::Event<const std::shared_ptr<shared::protocol::IdIntData>&>& event);
    std::vector<engine::Ref<engine::SphereCollider>> _Colliders;
};

// The visual of a damage area: its emitters' mesh, fitted to the ground around the explosion.
class PeriodicVisualView : public engine::MonoBehaviour {
    FOX_CLASS(PeriodicVisualView, "GamePlay.Consumables.PeriodicVisualView", engine::MonoBehaviour)
public:
    // The template's mesh (a flat disc unless the template sets one).
    engine::Mesh DefaultMesh;

    virtual void Init(float size, float lifetime);
    // The mesh the emitters use now.
    const engine::Mesh& Mesh() const { return _Mesh; }
    float Lifetime() const { return _Lifetime; }
    void OnDisable() override { _Mesh = DefaultMesh; }

    // A disc of `rings` rings of `segments` vertices around a centre vertex, radius 1 on the ground.
    static engine::Mesh Disc(std::int32_t rings, std::int32_t segments);

protected:
    virtual void ModifyMesh();

private:
    float _Size = 1.0f;
    float _Lifetime = 0.0f;
    engine::Mesh _Mesh;
};

// A unit taking ticks of an area.
struct PeriodicDamageTarget {
    std::shared_ptr<shared::protocol::IdIntData> Id;
    float LastDamageTime = 0.0f;
};

// A damage area on the thrower's client: trigger spheres laid on the ground mesh, and every unit
// inside them hurt `TickPerSeconds` times a second for `Lifetime` seconds.
class PeriodicDamageArea : public std::enable_shared_from_this<PeriodicDamageArea> {
public:
    // The view goes back to `pool` when the area ends; without a pool it is only switched off.
    PeriodicDamageArea(PeriodicDamageAreaView* areaView,
                       std::shared_ptr<shared::protocol::IdIntData> authorId,
                       std::shared_ptr<shared::protocol::IdIntData> sourceId,
                       std::shared_ptr<core::SignalBus> signalBus, const GrenadeDefGroup& grenadeDefGroup,
                       std::shared_ptr<shared::protocol::EquipmentIdData> equipmentIdData,
                       std::shared_ptr<core::UnityComponentPoolContainer> pool, const engine::Mesh& mesh);
    ~PeriodicDamageArea();
    PeriodicDamageArea(const PeriodicDamageArea&) = delete;
    PeriodicDamageArea& operator=(const PeriodicDamageArea&) = delete;

    // One frame of `dt` seconds (the view's update calls it with the frame time).
    void Tick(float dt);
    void Enter(const std::shared_ptr<shared::protocol::IdIntData>& unit);
    void Exit(const std::shared_ptr<shared::protocol::IdIntData>& unit);
    // Ends the area: the spheres off, the view back to its pool, no more signals.
    void Dispose();

    bool Disposed() const { return _Disposed; }
    const std::vector<engine::Ref<engine::SphereCollider>>& ActiveColliders() const {
        return _ActiveColliders;
    }
    const std::vector<PeriodicDamageTarget>& Targets() const { return _DamageMap; }
    float CurrentTime() const { return _CurrentTime; }

private:
    void LaySpheres(const engine::Mesh& mesh);
    void Damage(PeriodicDamageTarget& target);
    void RemoveTargets(std::int32_t unit);
    void Unsubscribe();

    engine::Ref<PeriodicDamageAreaView> _AreaView;
    std::shared_ptr<core::UnityComponentPoolContainer> _Pool;
    std::vector<engine::Ref<engine::SphereCollider>> _ActiveColliders;
    std::shared_ptr<shared::protocol::IdIntData> _AuthorId;
    std::shared_ptr<shared::protocol::IdIntData> _SourceId;
    std::shared_ptr<core::SignalBus> _SignalBus;
    float _Lifetime = 0.0f;
    float _DamagePerTick = 0.0f;
    float _TimeBetweenDamage = 0.0f;
    float armorMod_ = 1.0f;
    shared::DamageType damageType_{};
    std::shared_ptr<shared::protocol::EquipmentIdData> _EquipmentIdData;
    float _CurrentTime = 0.0f;
    std::vector<PeriodicDamageTarget> _DamageMap;
    std::map<std::int32_t, std::int32_t> _InAreaUnitsEntry;
    bool ticking_ = true;
    bool _Disposed = false;
    rt::ScopedSubscription enterSubscription_;
    rt::ScopedSubscription exitSubscription_;
    rt::ScopedSubscription updateSubscription_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::consumables
