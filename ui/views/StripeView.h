#pragma once

#include <memory>
#include <vector>

#include "core/frame/ICoroutineExecutor.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/ui/View.h"
#include "core/ui/battle/StripeItemView.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace fox::ui {

// The marks over a bar, one per whole `_ValuePerStripe` points, spread by the layout group over the
// share of the bar that whole stripes stand for; the layout is switched off 15 s after each setup.
class StripeView : public core::View {
    FOX_CLASS(StripeView, "StripeView", core::View)
public:
    static constexpr float kLayoutSeconds = 15.0f;

    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _LayoutGroup;
    float _ValuePerStripe = 25000.0f;
    std::shared_ptr<core::UnityComponentPoolContainer> _Pool;
    core::ICoroutineExecutor* _Executor = nullptr;

    void OnValidate() override;
    void Awake() override;
    void SetupValue(float value);
    const std::vector<engine::Ref<core::StripeItemView>>& Stripes() const { return _StripeItem; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_LayoutGroup); }

private:
    engine::Coroutine DisableLayoutLater();

    std::vector<engine::Ref<core::StripeItemView>> _StripeItem;
    engine::CoroutineHandle _DisableRoutine;
};

class HealthStripeView final : public StripeView {
    FOX_CLASS(HealthStripeView, "HealthStripeView", StripeView)
};
class ArmorStripeView final : public StripeView {
    FOX_CLASS(ArmorStripeView, "ArmorStripeView", StripeView)
};

}  // namespace fox::ui
