#pragma once

#include <string>
#include <vector>

#include "battle/common/aim/ItemToBoneWeightSync.h"
#include "core/components/VolumeLiquidRenderer.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "ui/markers/SceneMarkerViews.h"

// The scene pieces of first-aid kits and stims in the hands.
namespace fox::battle::consumables {

// A heal item's model, as its template carries it: a views container, as the item models the model
// constructor builds are.
class HealView final : public core::ViewsContainer {
    FOX_CLASS(HealView, "GamePlay.Consumables.HealView", core::ViewsContainer)
};

// Carries a heal item between its root and the hand bone, and while it is held shows the level of
// the liquid in it as the heal animation's "LiquidLevel" curve gives it.
class HealToBoneSync final : public aim::ItemToBoneWeightSync<ui::HealBoneView, HealView> {
    FOX_CLASS(HealToBoneSync, "GamePlay.Consumables.HealToBoneSync",
              aim::ItemToBoneWeightSync<ui::HealBoneView, HealView>)
public:
    std::string _LiquidlevelCurveName = "LiquidLevel";

    // After the animators of the frame, as the other held items.
    void LateUpdate() override {
        if (!Disposed()) UpdateIKSync();
    }

    const std::vector<engine::Ref<core::VolumeLiquidRenderer>>& LiquidRenderers() const {
        return _LiquidRenderers;
    }

protected:
    void PostPush() override;
    void PostUpdate() override;
    void PostDispose() override;

private:
    std::vector<engine::Ref<core::VolumeLiquidRenderer>> _LiquidRenderers;
};

}  // namespace fox::battle::consumables
