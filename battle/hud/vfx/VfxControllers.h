#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/DamageSignals.h"
#include "battle/hud/vfx/VfxViews.h"
#include "core/pools/Pool.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "runtime/Object.h"
#include "shared-logic/data/VectorN.h"

namespace fox::battle::hud {

// Shows the named effect of one controller's kind at a place for the effect's own duration.
struct PlayVfxSignal {
    FOX_STRUCT(PlayVfxSignal, "GamePlay.Vfx.PlayVfxSignal")
    PlayVfxSignal() = default;
    PlayVfxSignal(std::string vfxName, std::shared_ptr<shared::protocol::VectorN> position,
                  std::shared_ptr<shared::protocol::VectorN> rotation, const rt::Type* vfxType,
                  engine::Transform* parentTransform, std::optional<std::int32_t> unitId)
        : VfxName(std::move(vfxName)),
          Position(std::move(position)),
          Rotation(std::move(rotation)),
          VfxType(vfxType),
          ParentTransform(parentTransform),
          UnitId(unitId) {}

    std::string VfxName;
    std::shared_ptr<shared::protocol::VectorN> Position;
    std::shared_ptr<shared::protocol::VectorN> Rotation;
    const rt::Type* VfxType = nullptr;
    engine::Ref<engine::Transform> ParentTransform;
    std::optional<std::int32_t> UnitId;
};

namespace vfx_detail {
engine::Vector3 PositionOf(const shared::protocol::VectorN* v);
engine::Quaternion RotationOf(const shared::protocol::VectorN* v);
}  // namespace vfx_detail

// A pool of view instances of type T for PlayVfxSignal: an instance is idle while inactive and is
// hidden again after its Duration of unscaled time.
template <class T>
class VfxController {
public:
    VfxController(core::IResourceLoaderService* resourceLoader, const std::string& path)
        : VfxType(&rt::TypeOf<T>()) {
        if (resourceLoader)
            for (T* resource : resourceLoader->LoadAllResources<T>(path))
                ExplosionVfxResources.emplace_back(resource);
    }
    virtual ~VfxController() { *_Alive = false; }
    VfxController(const VfxController&) = delete;
    VfxController& operator=(const VfxController&) = delete;

    virtual void OnSignal(const PlayVfxSignal& signal) = 0;
    virtual void OnSignal(const DeathLocalSignal&) {}

    std::vector<engine::Ref<T>> ExplosionVfxResources;
    const rt::Type* VfxType;
    core::Pool<T> Pool;

protected:
    // The idle instance of the named template, else a new one under `parent`; null when no template
    // has the name. Only that template's instances serve: another effect's would show the wrong look.
    T* Take(const PlayVfxSignal& signal) {
        if (signal.VfxType != VfxType) return nullptr;
        T* resource = nullptr;
        for (const auto& r : ExplosionVfxResources)
            if (r && r->gameObject()->name() == signal.VfxName) {
                resource = r.get();
                break;
            }
        if (!resource) return nullptr;
        const std::string clone = signal.VfxName + "(Clone)";
        return Pool.GetOrCreateObjectFromPool(resource, signal.ParentTransform.get(), [&](T* item) {
            const std::string& name = item->gameObject()->name();
            return !item->gameObject()->activeInHierarchy() && (name == clone || name == signal.VfxName);
        });
    }
    // Hides the instance after `seconds` of unscaled time, then runs `then`, unless the controller or
    // the instance is gone by then.
    void HideLater(T* item, float seconds, std::function<void()> then = {}) {
        std::weak_ptr<bool> alive = _Alive;
        engine::Ref<T> ref(item);
        engine::Tweens::DelayedCall(seconds, [alive, ref, then = std::move(then)] {
            if (alive.expired()) return;
            if (T* live = ref.get()) live->gameObject()->SetActive(false);
            if (then) then();
        });
    }

private:
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

class ExplosionsVfxController final : public VfxController<ExplosionVfxView> {
public:
    using VfxController::OnSignal;
    using VfxController::VfxController;
    void OnSignal(const PlayVfxSignal& signal) override;
};

class HealVfxController final : public VfxController<HealVfxView> {
public:
    using VfxController::OnSignal;
    using VfxController::VfxController;
    void OnSignal(const PlayVfxSignal& signal) override;
    void OnSignal(const DeathLocalSignal& signal) override;

    // The heal effect shown for each unit: its first while several overlap.
    std::map<std::int32_t, engine::Ref<HealVfxView>> _VfxPool;
};

}  // namespace fox::battle::hud
