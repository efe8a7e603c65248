#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/UiEffectAnimatableView.h"
#include "ui/views/progress/CurrentProgressTextView.h"
#include "ui/views/progress/NextProgressTextView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::menu {

// The lobby chest widget's parts; they carry no behaviour of their own.
class CaseReadyContainerView final : public core::ViewsContainer {
    FOX_CLASS(CaseReadyContainerView, "Menu.Features.Cases.CaseReadyContainerView", core::ViewsContainer)
};
class CaseNotReadyContainerView final : public core::ViewsContainer {
    FOX_CLASS(CaseNotReadyContainerView, "Menu.Features.Cases.CaseNotReadyContainerView",
              core::ViewsContainer)
};
class BattleCaseAvailableCount final : public core::ViewsContainer {
    FOX_CLASS(BattleCaseAvailableCount, "Menu.Features.Cases.BattleCaseAvailableCount", core::ViewsContainer)
};
class CaseReadyCanvasView final : public core::CanvasGroupView {
    FOX_CLASS(CaseReadyCanvasView, "Menu.Features.Cases.CaseReadyCanvasView", core::CanvasGroupView)
};
class AvailableCountTextView final : public ui::StandardTextView {
    FOX_CLASS(AvailableCountTextView, "Menu.Features.Cases.AvailableCountTextView", ui::StandardTextView)
};
class BattleCaseCurrentProgressLine final : public ui::SimpleProgressLine {
    FOX_CLASS(BattleCaseCurrentProgressLine, "Menu.Features.Cases.BattleCaseCurrentProgressLine",
              ui::SimpleProgressLine)
};
class BattleCaseTargetProgressLine final : public ui::SimpleProgressLine {
    FOX_CLASS(BattleCaseTargetProgressLine, "Menu.Features.Cases.BattleCaseTargetProgressLine",
              ui::SimpleProgressLine)
};

// A count behind a coloured prefix; the prefix takes the label's colour at its own alpha.
class CaseCountTextView final : public ui::StandardTextView {
    FOX_CLASS(CaseCountTextView, "Menu.Features.Cases.CaseCountTextView", ui::StandardTextView)
public:
    std::string _Prefix;
    float _Alpha = 1.0f;

    void SetCaseCount(std::int32_t count);
};

// Plays once when the chest widget counts newly won keys.
class BattleCaseAnimView final : public ui::UiEffectAnimatableView {
    FOX_CLASS(BattleCaseAnimView, "Menu.Features.Cases.BattleCaseAnimView", ui::UiEffectAnimatableView)
public:
    std::string Group() const override { return "BattleCase"; }
};

// Counts the keys won in a battle up one at a time, `_Time` seconds a key, and pulses the case
// counter each time another full case is reached. Runs while its effect is on.
class BattleKeysCountAnimView final : public ui::UiEffectAnimatableView {
    FOX_CLASS(BattleKeysCountAnimView, "Menu.Features.Cases.BattleKeysCountAnimView",
              ui::UiEffectAnimatableView)
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseUp = 0.05f;
    static constexpr float kPulseDown = 0.1f;

    engine::Ref<ui::StandardTextView> _AmountText;
    engine::Ref<engine::Transform> _CaseAmountTransform;
    engine::Ref<CaseCountTextView> _CasesAmountText;
    engine::Ref<ui::SimpleProgressLine> _CurrentProgress;
    engine::Ref<ui::SimpleProgressLine> _TargetProgress;
    float _Time = 0.1f;

    std::string Group() const override { return "BattleCase"; }

    void Init(std::int32_t current, std::int32_t last, std::int32_t maximum, std::function<void()> onComplete,
              std::function<void()> onCompleteCase);
    // How many times the case counter pulsed since the last Init.
    std::int32_t Pulses() const { return _Pulses; }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        ui::UiEffectAnimatableView::RemapReferences(remap);
        remap(_AmountText);
        remap(_CaseAmountTransform);
        remap(_CasesAmountText);
        remap(_CurrentProgress);
        remap(_TargetProgress);
    }

protected:
    void OnActiveEffect(bool status) override;

private:
    engine::Coroutine Count();
    void Pulse();
    void StopCounting();

    std::int32_t _CurrentAmount = 0;
    std::int32_t _LastAmount = 0;
    std::int32_t _MaxAmount = 0;
    std::int32_t _Pulses = 0;
    std::function<void()> _OnCompleteAnimation;
    std::function<void()> _OnCompleteCase;
    engine::CoroutineHandle _Routine;
};

class ChestWidgetView;

// The lobby's chest widget of the battle case under `parent`: the keys against the case's price on
// two lines, the cases they buy, the buy button, and the count-up of newly won keys with its badge.
ChestWidgetView* AddBattleChestWidget(engine::GameObject& parent, const std::string& name);

}  // namespace fox::menu
