#pragma once

#include <cstdint>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// On a weapon model: the gun id the animator plays it with.
class GunIdAnimationView final : public core::View {
    FOX_CLASS(GunIdAnimationView, "GamePlay.Weapons.GunIdAnimationView", core::View)
public:
    std::int32_t Id = 0;
};

// Marks the transform the unit's camera follows.
class FollowedTransform final : public core::View {
    FOX_CLASS(FollowedTransform, "GamePlay.Cameras.FollowedTransform", core::View)
};

// What a weapon's construction data holds once its model is built: the model's views. The model
// belongs to the scene, so this reads as empty once the model is gone.
class WeaponViewsContainer final : public rt::Object {
    FOX_CLASS(WeaponViewsContainer, "GamePlay.Weapons.WeaponViewsContainer", rt::Object)
public:
    explicit WeaponViewsContainer(core::ViewsContainer* views) : Views(views) {}
    engine::Ref<core::ViewsContainer> Views;
};

}  // namespace fox::battle::weapons
