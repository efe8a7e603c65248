#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/state-machines/IBattleUIButtonState.h"
#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "ui/input/TouchFeedbackController.h"
#include "ui/palette/PalleteColor.h"

namespace fox::battle::movement {

// The battle button of a consumable: usable, not usable, an optional activating phase while the item
// takes effect, the cool-down as a filling bar, and a short animation when the cool-down ends. The
// widget controller sets it up once and hands it the item's game-play data every frame.
class BattleUIButtonView : public core::ViewsContainer {
    FOX_CLASS(BattleUIButtonView, "Gameplay.UI.BattleUIButtonView", core::ViewsContainer)
public:
    using ButtonType = consumables::BattleButtonType;

    engine::Ref<engine::Image> _CoolDawnImage;
    engine::Ref<engine::RectTransform> _CoolDawnRect;
    engine::Ref<engine::CanvasGroup> _IcoCanvasGroup;
    engine::Ref<engine::Image> _Ico;
    std::shared_ptr<ui::PalleteColor> _CoolDawnColor;
    std::shared_ptr<ui::PalleteColor> _EndCoolDawnColor;
    std::shared_ptr<ui::PalleteColor> _ActivatingColor;
    std::shared_ptr<ui::PalleteColor> _IcoDefaultColor;
    std::shared_ptr<ui::PalleteColor> _IcoActivatingColor;
    float _EndCoolDawnTime = 1;
    engine::AnimationCurve _EndCurve;  // no keys: linear
    float _NotAvailableIconAlpha = 0.2f;
    engine::Ref<ui::TouchFeedbackController> _TouchFeedbackController;
    ButtonType _ButtonType = ButtonType::Other;

    BattleUIButtonView() = default;
    // A copy (a prefab's instance) takes the authored settings; its run-time state starts afresh.
    BattleUIButtonView(const BattleUIButtonView& other);
    BattleUIButtonView& operator=(const BattleUIButtonView&) = delete;
    ~BattleUIButtonView() override;

    // Seconds of the activating phase (used only when SupportsActivatingPhase).
    virtual float ActivatingTime() const { return 0; }
    virtual bool SupportsActivatingPhase() const { return false; }
    // Once per button: later calls keep the first item's data.
    virtual void Init(const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions,
                      const std::shared_ptr<rt::Object>& consumableData);
    // The item's game-play data of this frame (count, cool-down), handed over by the node's observer.
    virtual void UpdateView(const std::shared_ptr<rt::Object>& consumableData);

    void SetCoolDawn(float value);
    void PlayEndCoolDawn();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Inited() const { return _Inited; }
    const std::shared_ptr<IBattleUIButtonState>& CurrentState() const { return _StateMachine.CurrentState(); }
    float ActivatingValue() const { return _ActivatingValue; }
    float StartCoolDawnValue() const { return _StartCoolDawnValue; }
    bool EndAnimationPlaying() const { return TweenIco || TweenBar; }

protected:
    std::shared_ptr<shared::protocol::ItemDefinitionData> _Definitions;
    std::shared_ptr<shared::protocol::ConsumableGamePlayData> _ConsumableGamePlayData;

private:
    void SubscribeToCoolDawnStart();
    void OnStartCoolDawn(const consumables::StartCoolDawnSignal& signal);
    void EnterIdleState();
    void KillTweens();
    void SetIconAlpha(float alpha);
    void SetIconColor(const std::shared_ptr<ui::PalleteColor>& colour);
    void SetBarColor(const std::shared_ptr<ui::PalleteColor>& colour);
    void SetBarShown(bool shown);
    void SetBarMirrored(bool mirrored);
    void SetFeedbackActive(bool active);
    float EaseEnd(float t) const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    DataStateMachine<IBattleUIButtonState> _StateMachine;
    float _ActivatingValue = 0;
    float _StartCoolDawnValue = 0;
    std::shared_ptr<engine::Tween> TweenIco;
    std::shared_ptr<engine::Tween> TweenBar;
    bool _Inited = false;
    std::function<void()> _AvailableUpdate;
    std::function<void()> _NotAvailableUpdate;
    std::function<void()> _ActivatingUpdate;
    std::function<void()> _CoolDawnUpdate;
    std::vector<std::shared_ptr<rt::IDisposable>> stateCallbacks_;
    rt::ScopedSubscriptions signals_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::movement
