/*
 * Places pooled timed effects and schedules their hiding. Each handler takes an instance from the
 * pool, activates it, positions it and hands it to the delayed hide, while the heal controller
 * also remembers which instance belongs to a unit so that the unit's death can cut it short.
 */
#include "battle/hud/vfx/VfxControllers.h"

#include "shared-logic/data/IdIntData.h"

namespace fox::battle::hud {

namespace vfx_detail {

engine::Vector3 PositionOf(const shared::protocol::VectorN* v) {
    if (!v || !v->Array || v->Array->size() < 3) return {};
    const auto& a = *v->Array;
    return {a[0], a[1], a[2]};
}

engine::Quaternion RotationOf(const shared::protocol::VectorN* v) {
    // A missing or short array falls back to identity, since four zeros would not be a valid
    // rotation.
    if (!v || !v->Array || v->Array->size() < 4) return engine::Quaternion::identity;
    const auto& a = *v->Array;
    return {a[0], a[1], a[2], a[3]};
}

}  // namespace vfx_detail

void ExplosionsVfxController::OnSignal(const PlayVfxSignal& signal) {
    ExplosionVfxView* item = Take(signal);
    if (!item) return;
    item->gameObject()->SetActive(true);
    item->transform()->set_position(vfx_detail::PositionOf(signal.Position.get()));
    item->transform()->set_rotation(vfx_detail::RotationOf(signal.Rotation.get()));
    HideLater(item, item->Duration);
}

void HealVfxController::OnSignal(const PlayVfxSignal& signal) {
    HealVfxView* item = Take(signal);
    if (!item) return;
    item->gameObject()->SetActive(true);
    // A reused instance may still hang under the previous target, so it is parented again before
    // its local position is set.
    item->transform()->SetParent(signal.ParentTransform.get(), true);
    item->transform()->set_localPosition(vfx_detail::PositionOf(signal.Position.get()));
    item->transform()->set_rotation(vfx_detail::RotationOf(signal.Rotation.get()));
    const std::optional<std::int32_t> unit = signal.UnitId;
    HideLater(item, item->Duration, [this, unit] {
        if (unit) _VfxPool.erase(*unit);
    });
    // An overlapping heal plays untracked, so a death hides just the instance registered here.
    if (unit && !_VfxPool.count(*unit)) _VfxPool[*unit] = engine::Ref<HealVfxView>(item);
}

void HealVfxController::OnSignal(const DeathLocalSignal& signal) {
    if (!signal.ReceiverId) return;
    auto it = _VfxPool.find(signal.ReceiverId->Id);
    if (it == _VfxPool.end()) return;
    if (HealVfxView* item = it->second.get()) item->gameObject()->SetActive(false);
    _VfxPool.erase(it);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::PlayVfxSignal)
