/*
 * Feeds the heal animation's liquid level into the renderers of the held kit: PostPush collects
 * them anew for the pushed item, PostUpdate copies the animator's value to those still alive, and
 * PostDispose lets them go.
 */
#include "battle/consumables/HealViews.h"

#include "engine/scene/GameObject.h"

namespace fox::battle::consumables {

void HealToBoneSync::PostPush() {
    _LiquidRenderers.clear();
    if (!_Item) return;
    for (auto* renderer : _Item->gameObject()->GetComponentsInChildren<core::VolumeLiquidRenderer>(true))
        _LiquidRenderers.emplace_back(renderer);
}

void HealToBoneSync::PostUpdate() {
    if (_LiquidRenderers.empty() || !_Animator) return;
    const float level = _Animator->GetFloat(engine::Animator::StringToHash(_LiquidlevelCurveName));
    for (const auto& renderer : _LiquidRenderers)
        if (renderer) renderer->SetFill(level);
}

void HealToBoneSync::PostDispose() {
    _LiquidRenderers.clear();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::HealView)
FOX_TYPE(fox::battle::consumables::HealToBoneSync)
