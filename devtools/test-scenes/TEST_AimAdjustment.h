#pragma once

#include <vector>

#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::devtools {

// A tuning aid for weapon models: every frame it turns the weapon so that the line through its first
// two sight markers runs along the root's forward axis, and moves it so that the first marker sits
// `Depth` in front of the root. The markers are the weapon's active `SightAdjustmentView`s, only the
// `Sight` ones when it has any, by `Index` (equal indexes keep the order the search found them in).
class TEST_AimAdjustment final : public engine::MonoBehaviour {
    FOX_CLASS(TEST_AimAdjustment, "TEST_AimAdjustment", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> _RootPosition;
    engine::Ref<engine::GameObject> _AdjustableWeapon;
    float Depth = 0.0f;
    std::vector<engine::Ref<battle::weapons::SightAdjustmentView>> _SightPointViews;
    // Kept for the editor; nothing reads it.
    engine::Ref<battle::hud::AdjustablePointView> _AdjustablePointView;

    engine::Transform* AdjustablePoint() const {
        return _AdjustableWeapon ? _AdjustableWeapon->transform() : nullptr;
    }

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void CollectSightPoints();
};

}  // namespace fox::devtools
