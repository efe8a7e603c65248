/*
 * Bends a flat disc to walls and ground, and runs a timed damage area over a mesh. The damage area
 * covers the mesh it is given with trigger spheres on its area view. That view reports units
 * coming in and out, and its update drives the clock. Damage leaves as signals on the bus, one on
 * entry and more at an interval, until the lifetime runs out and Dispose lets the view go. The
 * view keeps its sphere components for the next area.
 */
#include "battle/consumables/grenades/PeriodicDamageArea.h"

#include <algorithm>
#include <cmath>

#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "core/logging/ConsoleLog.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::consumables {

// Grows the list up to index k and keeps it, so a reused view adds components only when an area
// needs more spheres than any before.
engine::SphereCollider* PeriodicDamageAreaView::Sphere(std::size_t k) {
    while (_Colliders.size() <= k) {
        auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
        sphere->set_isTrigger(true);
        sphere->set_center(engine::Vector3(0, 0, 0));
        sphere->set_enabled(false);
        _Colliders.emplace_back(sphere);
    }
    return _Colliders[k].get();
}

// Covers the whole list: an area of 3 spheres after one of 8 would otherwise still trigger on the
// other 5.
void PeriodicDamageAreaView::ResetSpheres() {
    for (const auto& sphere : _Colliders)
        if (auto* s = sphere.get()) {
            s->set_center(engine::Vector3(0, 0, 0));
            s->set_enabled(false);
        }
}

void PeriodicDamageAreaView::Tell(engine::Collider& other,
                                  rt::Event<const std::shared_ptr<shared::protocol::IdIntData>&>& event) {
    // Searches the parents too, so a collider on a child object finds its unit's container.
    auto* container =
        other.gameObject() ? other.gameObject()->GetComponentInParent<DataContainer>() : nullptr;
    auto id = container ? container->GetData<shared::protocol::IdIntData>() : nullptr;
    if (!id) {
        core::ConsoleLog::LogError("Cant get IdDataWrapper from gameObject " +
                                   (other.gameObject() ? other.gameObject()->name() : std::string()));
        return;
    }
    event.Invoke(id);
}

// Radius 1 in the xz plane, with 1 + rings * segments vertices: 3 rings of 8 give 25.
engine::Mesh PeriodicVisualView::Disc(std::int32_t rings, std::int32_t segments) {
    engine::Mesh mesh;
    mesh.name = "disc";
    mesh.vertices.push_back(engine::Vector3(0, 0, 0));
    for (std::int32_t r = 1; r <= rings; ++r)
        for (std::int32_t s = 0; s < segments; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
            const float radius = static_cast<float>(r) / static_cast<float>(rings);
            mesh.vertices.push_back(engine::Vector3(std::cos(a) * radius, 0, std::sin(a) * radius));
        }
    // Vertex index of a ring and segment; the modulo closes the circle. With 8 segments, at(2, 3)
    // is 1 + 8 + 3 = 12, and at(1, 8) is 1, the same as at(1, 0).
    auto at = [segments](std::int32_t ring, std::int32_t s) {
        return ring == 0 ? 0 : 1 + (ring - 1) * segments + (s % segments);
    };
    for (std::int32_t r = 0; r < rings; ++r)
        for (std::int32_t s = 0; s < segments; ++s) {
            // Ring 0 is a single vertex, so the innermost cells are one triangle each and the
            // others two. All wind the same way, with the cross product of their edges along +y.
            if (r == 0) {
                mesh.triangles.insert(mesh.triangles.end(), {0, at(1, s + 1), at(1, s)});
                continue;
            }
            mesh.triangles.insert(mesh.triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s)});
            mesh.triangles.insert(mesh.triangles.end(), {at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
        }
    mesh.RecalculateNormals();
    return mesh;
}

void PeriodicVisualView::Init(float, float lifetime) {
    _Lifetime = lifetime;
    // The size is the template's: the area's measure comes from its mesh.
    _Size = 1.0f;
    // Virtual, so a derived view's version runs here; _Size must be set before it.
    ModifyMesh();
}

void PeriodicVisualView::ModifyMesh() {
    // Starts from the template each time, so the bends of an earlier placement don't add up.
    _Mesh = DefaultMesh;
    _Mesh.name = "clone";
    auto* t = transform();
    const engine::Vector3 origin = t->position();
    const std::int32_t base = engine::LayerMask::GetMask({"Base"});
    for (auto& vertex : _Mesh.vertices) {
        const engine::Vector3 scaled = vertex * _Size;
        engine::Vector3 p = scaled;
        const engine::Vector3 w = t->TransformPoint(scaled);
        // Zero for the centre vertex, which has no direction to cast in and skips the wall test.
        const engine::Vector3 d = w - origin;
        engine::RaycastHit hit;
        // Both rays start 1 above their point. Ground level with the vertex is hit at distance 1
        // and shifts it by 1 - 1 = 0; ground 0.5 lower is hit at 1.5 and shifts it by -0.5.
        const engine::Vector3 up(0, 1, 0);
        // Pulled in to a wall between the centre and the vertex.
        if (d.sqrMagnitude() > 0 && engine::Physics::Raycast(origin + up, d, hit, d.magnitude(), base))
            p = d.normalized() * hit.distance / _Size;
        // Then set onto the ground below.
        if (engine::Physics::Raycast(w + up, engine::Vector3(0, -1, 0), hit, 10.0f, base))
            p = p + engine::Vector3(0, 1.0f - hit.distance, 0);
        vertex = p;
    }
    _Mesh.RecalculateNormals();
}

PeriodicDamageArea::PeriodicDamageArea(PeriodicDamageAreaView* areaView,
                                       std::shared_ptr<shared::protocol::IdIntData> authorId,
                                       std::shared_ptr<shared::protocol::IdIntData> sourceId,
                                       std::shared_ptr<core::SignalBus> signalBus,
                                       const GrenadeDefGroup& grenadeDefGroup,
                                       std::shared_ptr<shared::protocol::EquipmentIdData> equipmentIdData,
                                       std::shared_ptr<core::UnityComponentPoolContainer> pool,
                                       const engine::Mesh& mesh)
    : _AreaView(areaView),
      _Pool(std::move(pool)),
      _AuthorId(std::move(authorId)),
      _SourceId(std::move(sourceId)),
      _SignalBus(std::move(signalBus)),
      _EquipmentIdData(std::move(equipmentIdData)) {
    if (const auto& damage = grenadeDefGroup.ItemDamageDef) {
        _Lifetime = damage->Lifetime;
        _DamagePerTick = damage->DamagePerTick;
        // 4 ticks per second give 0.25 s. A rate of zero gives 0, which Tick takes as no repeats,
        // leaving the damage on entry.
        _TimeBetweenDamage = damage->TickPerSeconds > 0 ? 1.0f / damage->TickPerSeconds : 0.0f;
        armorMod_ = GrenadeArmorMod(*damage);
    }
    if (grenadeDefGroup.ItemGrenadeDef) damageType_ = grenadeDefGroup.ItemGrenadeDef->DamageType;
    LaySpheres(mesh);
    if (areaView) {
        updateSubscription_ = areaView->OnUpdate.Subscribe([this] { Tick(engine::Time::deltaTime()); });
        enterSubscription_ = areaView->OnEnter.Subscribe(
            [this](const std::shared_ptr<shared::protocol::IdIntData>& unit) { Enter(unit); });
        exitSubscription_ = areaView->OnExit.Subscribe(
            [this](const std::shared_ptr<shared::protocol::IdIntData>& unit) { Exit(unit); });
    }
    if (_SignalBus) {
        links_ += _SignalBus->SubscribeScoped<DeathLocalSignal>(
            [this](const DeathLocalSignal& s) {
                if (!s.ReceiverId) return;
                // The zero count makes the unit's next Enter start it as a new target.
                if (auto it = _InAreaUnitsEntry.find(s.ReceiverId->Id); it != _InAreaUnitsEntry.end())
                    it->second = 0;
                RemoveTargets(s.ReceiverId->Id);
            },
            this);
        // Tick then returns early, so the lifetime stops running as well.
        links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
            [this](const matchnet::protocol::EndGameSignal&) { ticking_ = false; }, this);
    }
}

PeriodicDamageArea::~PeriodicDamageArea() {
    // The callbacks hold a bare this and must not outlive the object.
    Unsubscribe();
}

// Goes through the vertices in order and skips those closer than 2r to the foot of a sphere
// already laid. With r = 0.5, a vertex 0.9 away is skipped and one 1.0 away gets its own sphere,
// resting on it.
void PeriodicDamageArea::LaySpheres(const engine::Mesh& mesh) {
    auto* view = _AreaView.get();
    if (!view) return;
    const float r = view->_SphereRadius;
    const engine::Vector3 lift(0, r, 0);
    for (const auto& v : mesh.vertices) {
        const bool near =
            std::any_of(_ActiveColliders.begin(), _ActiveColliders.end(), [&](const auto& sphere) {
                return sphere && engine::Vector3::Distance(sphere->center() - lift, v) < 2.0f * r;
            });
        if (near) continue;
        auto* sphere = view->Sphere(_ActiveColliders.size());
        _ActiveColliders.emplace_back(sphere);
        sphere->set_enabled(true);
        sphere->set_radius(r);
        sphere->set_center(v + lift);
    }
}

void PeriodicDamageArea::Tick(float dt) {
    if (!ticking_ || _Disposed) return;
    _CurrentTime += dt;
    if (_TimeBetweenDamage > 0)
        for (auto& target : _DamageMap) {
            // With 0.5 s between damages, the last at 1.0 and now at 2.1, n is 2: both signals go
            // out now and the next is due at 2.6.
            const auto n =
                static_cast<std::int32_t>((_CurrentTime - target.LastDamageTime) / _TimeBetweenDamage);
            // A long frame gives several ticks at once; each moves the target's time to now.
            for (std::int32_t i = 0; i < n; ++i) Damage(target);
        }
    // Comes after the damage, so ticks due in the last frame still go out.
    if (_CurrentTime >= _Lifetime) Dispose();
}

void PeriodicDamageArea::Damage(PeriodicDamageTarget& target) {
    target.LastDamageTime = _CurrentTime;
    if (!_SignalBus) return;
    _SignalBus->FireSignal(ApplyPeriodicDamageSignal{_AuthorId, _SourceId, target.Id, _DamagePerTick,
                                                     armorMod_, _EquipmentIdData, damageType_});
}

// The count keeps a unit that is reported several times as one target: after two Enters the first
// Exit leaves it in and the second removes it.
void PeriodicDamageArea::Enter(const std::shared_ptr<shared::protocol::IdIntData>& unit) {
    if (!unit || _Disposed) return;
    auto& count = _InAreaUnitsEntry[unit->Id];
    if (count <= 0) {
        _DamageMap.push_back(PeriodicDamageTarget{unit, _CurrentTime});
        // Taken by reference: the tick may add nothing meanwhile.
        Damage(_DamageMap.back());
    }
    ++count;
}

void PeriodicDamageArea::Exit(const std::shared_ptr<shared::protocol::IdIntData>& unit) {
    if (!unit) return;
    auto& count = _InAreaUnitsEntry[unit->Id];
    --count;
    if (count < 1) RemoveTargets(unit->Id);
}

void PeriodicDamageArea::RemoveTargets(std::int32_t unit) {
    std::erase_if(_DamageMap, [unit](const PeriodicDamageTarget& t) { return t.Id && t.Id->Id == unit; });
}

void PeriodicDamageArea::Dispose() {
    if (_Disposed) return;
    _Disposed = true;
    if (auto* view = _AreaView.get()) {
        // Must come before the view is handed over, as its next area starts again from sphere 0.
        view->ResetSpheres();
        // Back to the pool; one of no pool is free again once inactive.
        if (_Pool)
            _Pool->Push(view);
        else
            view->gameObject()->SetActive(false);
    }
    _ActiveColliders.clear();
    Unsubscribe();
}

// Runs from Dispose and again from the destructor, which then finds the handles already empty.
void PeriodicDamageArea::Unsubscribe() {
    updateSubscription_ = {};
    enterSubscription_ = {};
    exitSubscription_ = {};
    links_.Reset();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::PeriodicDamageAreaView)
FOX_TYPE(fox::battle::consumables::PeriodicVisualView)
