/*
 * Drives a consumable's battle button through a state machine whose states carry the update
 * actions built in Init. UpdateView stores the frame's data and runs the current state, whose
 * action reads count and cool-down and may move on to the next state. The usual path is idle, an
 * optional activating phase, cool-down, ending animation and idle again, while a
 * StartCoolDawnSignal jumps straight to the cool-down. _ActivatingValue and _StartCoolDawnValue
 * carry the progress between updates. Tweens, callbacks and subscriptions capture this, so they
 * have to end before the button does.
 */
#include "battle/common/movement/BattleUIButtonView.h"

#include <utility>

#include "battle/common/input/GlobalInjection.h"
#include "core/di/ContainerHolder.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace fox::battle::movement {

// The update actions, state callbacks and signal handler capture this, so a copy has to build its
// own in Init rather than take over the source's. A new authored field must be added to this list
// by hand, or instances lose its value.
BattleUIButtonView::BattleUIButtonView(const BattleUIButtonView& other)
    : core::ViewsContainer(other),
      _CoolDawnImage(other._CoolDawnImage),
      _CoolDawnRect(other._CoolDawnRect),
      _IcoCanvasGroup(other._IcoCanvasGroup),
      _Ico(other._Ico),
      _CoolDawnColor(other._CoolDawnColor),
      _EndCoolDawnColor(other._EndCoolDawnColor),
      _ActivatingColor(other._ActivatingColor),
      _IcoDefaultColor(other._IcoDefaultColor),
      _IcoActivatingColor(other._IcoActivatingColor),
      _EndCoolDawnTime(other._EndCoolDawnTime),
      _EndCurve(other._EndCurve),
      _NotAvailableIconAlpha(other._NotAvailableIconAlpha),
      _TouchFeedbackController(other._TouchFeedbackController),
      _ButtonType(other._ButtonType) {}

// The tween callbacks capture this, so none may outlive the button, even if OnDestroy was not
// called.
BattleUIButtonView::~BattleUIButtonView() {
    KillTweens();
}

void BattleUIButtonView::Awake() {
    SubscribeToCoolDawnStart();
}

void BattleUIButtonView::SubscribeToCoolDawnStart() {
    // Awake and Init both come here, so a live subscription is kept as it is; a second one would
    // handle each signal twice. With no container or bus yet the method returns quietly, and Init
    // tries again.
    if (!signals_.Empty()) return;
    if (!_SignalBus && core::ContainerHolder::Exists()) {
        auto container = core::ContainerHolder::Container();
        if (container->IsRegistred<core::SignalBus>()) _SignalBus = container->Resolve<core::SignalBus>();
    }
    if (!_SignalBus) return;
    signals_ += _SignalBus->SubscribeScoped<consumables::StartCoolDawnSignal>(
        [this](const consumables::StartCoolDawnSignal& signal) { OnStartCoolDawn(signal); }, this);
}

void BattleUIButtonView::OnDestroy() {
    // Signals go first, so that no cool-down start can change the state while the callbacks are
    // being disposed.
    signals_.Reset();
    for (const auto& callback : stateCallbacks_)
        if (callback) callback->Dispose();
    stateCallbacks_.clear();
    KillTweens();
}

void BattleUIButtonView::Init(const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions,
                              const std::shared_ptr<rt::Object>& consumableData) {
    if (_Inited) return;
    _Definitions = definitions;
    // Data of another type casts to null, which the actions below accept: the count then reads as
    // none and the running cool-down as finished.
    _ConsumableGamePlayData =
        std::dynamic_pointer_cast<shared::protocol::ConsumableGamePlayData>(consumableData);
    _Inited = true;
    // A button made before the battle's bus existed subscribes now.
    SubscribeToCoolDawnStart();

    _AvailableUpdate = [this] {
        if (!_ConsumableGamePlayData || _ConsumableGamePlayData->CoolDownNormalized >= 1) return;
        SetIconAlpha(_NotAvailableIconAlpha);
        SetFeedbackActive(false);
        // Without an activating phase the button just dims here; its bar then appears through
        // OnStartCoolDawn.
        if (SupportsActivatingPhase())
            _StateMachine.ChangeState(std::make_shared<ActivatingState>(_ActivatingUpdate));
    };
    _NotAvailableUpdate = [this] {
        SetFeedbackActive(false);
        SetIconAlpha(_NotAvailableIconAlpha);
        _ActivatingValue = 0;
        // A refill takes the long way back to idle. With an ActivatingTime of 0 the activating
        // phase ends in its first update, a CoolDownNormalized of 1 then ends the cool-down as
        // well, and the ending animation restores the icon's full alpha.
        if (_ConsumableGamePlayData && _ConsumableGamePlayData->CurrentCount > 0)
            _StateMachine.ChangeState(std::make_shared<ActivatingState>(_ActivatingUpdate));
    };
    _ActivatingUpdate = [this] {
        // A phase of no length is over at once (no division by zero).
        const float time = ActivatingTime();
        // Progress grows by the frame's share of the phase: at 0.02 s a frame and a 2 s phase each
        // run adds 0.01, so about 100 runs fill the bar. More than one run per frame would shorten
        // the phase.
        _ActivatingValue = time > 0 ? _ActivatingValue + engine::Time::deltaTime() / time : 1.0f;
        SetIconColor(_IcoActivatingColor);
        if (_CoolDawnImage) _CoolDawnImage->set_fillAmount(_ActivatingValue);
        if (_ActivatingValue < 1) return;
        SetIconAlpha(_NotAvailableIconAlpha);
        // Set before the bar's first cool-down update, since SetCoolDawn measures the fill from
        // this value.
        _StartCoolDawnValue = _ConsumableGamePlayData ? _ConsumableGamePlayData->CoolDownNormalized : 0;
        _StateMachine.ChangeState(std::make_shared<CoolDawnState>(_CoolDawnUpdate));
    };
    _CoolDawnUpdate = [this] {
        SetCoolDawn(_ConsumableGamePlayData ? _ConsumableGamePlayData->CoolDownNormalized : 1);
    };

    auto idleEnter = [this](IBattleUIButtonState&) {
        _StartCoolDawnValue = 0;
        SetBarShown(false);
    };
    // Subscribed before EnterIdleState below, so that entering the first idle state already hides
    // the bar.
    stateCallbacks_.push_back(_StateMachine.SubscribeToState<AvailableState>(
        CallbackType::OnEnter, [idleEnter](AvailableState& s) { idleEnter(s); }));
    stateCallbacks_.push_back(_StateMachine.SubscribeToState<NotAvailableState>(
        CallbackType::OnEnter, [idleEnter](NotAvailableState& s) { idleEnter(s); }));
    stateCallbacks_.push_back(
        _StateMachine.SubscribeToState<ActivatingState>(CallbackType::OnEnter, [this](ActivatingState&) {
            _ActivatingValue = 0;
            SetIconAlpha(1);
            SetIconColor(_IcoActivatingColor);
            SetBarShown(true);
            SetBarMirrored(true);
            SetBarColor(_ActivatingColor);
            // An ending animation still running would go on recolouring the bar, and its
            // completion would throw the button back to idle in the middle of this phase.
            KillTweens();
        }));
    stateCallbacks_.push_back(_StateMachine.SubscribeToState<ActivatingState>(
        CallbackType::OnExit, [this](ActivatingState&) { SetIconColor(_IcoDefaultColor); }));
    stateCallbacks_.push_back(
        _StateMachine.SubscribeToState<CoolDawnState>(CallbackType::OnEnter, [this](CoolDawnState&) {
            SetBarMirrored(false);
            SetBarShown(true);
            SetBarColor(_CoolDawnColor);
            KillTweens();
        }));
    EnterIdleState();
}

void BattleUIButtonView::UpdateView(const std::shared_ptr<rt::Object>& consumableData) {
    if (auto data = std::dynamic_pointer_cast<shared::protocol::ConsumableGamePlayData>(consumableData))
        _ConsumableGamePlayData = std::move(data);
    _StateMachine.ExecuteStateUpdate();
}

void BattleUIButtonView::OnStartCoolDawn(const consumables::StartCoolDawnSignal& signal) {
    // Other buttons follow their update actions alone, whatever a signal names.
    if (_ButtonType == ButtonType::Other || signal.ButtonType != _ButtonType) return;
    if (!_Inited || !_ConsumableGamePlayData) return;
    _StartCoolDawnValue = _ConsumableGamePlayData->CoolDownNormalized;
    _StateMachine.ChangeState(std::make_shared<CoolDawnState>(_CoolDawnUpdate));
}

void BattleUIButtonView::SetCoolDawn(float value) {
    // The fill is the passed part of what remained at the start: with a start of 0.2 and a value
    // of 0.6 it is 0.4 / 0.8 = 0.5.
    const float start = _StartCoolDawnValue;
    // A display that starts at a full cool-down is a full bar.
    const float fill = start < 1 ? (value - start) / (1 - start) : 1.0f;
    if (_CoolDawnImage) _CoolDawnImage->set_fillAmount(fill);
    if (value < 1) return;
    // EndCoolDawnState is given no update action, so from here the bar tween's completion leads
    // the button back to idle.
    _StateMachine.ChangeState(std::make_shared<EndCoolDawnState>());
    PlayEndCoolDawn();
}

float BattleUIButtonView::EaseEnd(float t) const {
    return _EndCurve.length() > 0 ? _EndCurve.Evaluate(t) : t;
}

void BattleUIButtonView::PlayEndCoolDawn() {
    KillTweens();
    const float iconFrom = _IcoCanvasGroup ? _IcoCanvasGroup->alpha() : 1.0f;
    // The tween runs linearly from 0 to 1 and EaseEnd shapes it inside the callback; another ease
    // on the tween would distort the authored curve. The lerp is unclamped so that a curve may
    // overshoot. From alpha 0.2 and with no keys, t = 0.5 gives 0.6.
    TweenIco = engine::Tweens::Float(0, 1, _EndCoolDawnTime, [this, iconFrom](float t) {
        if (_IcoCanvasGroup)
            _IcoCanvasGroup->set_alpha(engine::Mathf::LerpUnclamped(iconFrom, 1.0f, EaseEnd(t)));
    });
    TweenIco->SetEase(engine::Ease::Linear);
    const engine::Color barFrom = _CoolDawnImage ? _CoolDawnImage->color() : engine::Color::white;
    const engine::Color barTo = ui::PalleteColor::ToColor(_EndCoolDawnColor);
    TweenBar = engine::Tweens::Float(0, 1, _EndCoolDawnTime, [this, barFrom, barTo](float t) {
        if (_CoolDawnImage)
            _CoolDawnImage->set_color(engine::Color::LerpUnclamped(barFrom, barTo, EaseEnd(t)));
    });
    // The bar's tween closes the animation for both. Feedback comes on even when the count is 0;
    // _NotAvailableUpdate switches it off again at its next run.
    TweenBar->SetEase(engine::Ease::Linear).OnComplete([this] {
        EnterIdleState();
        SetFeedbackActive(true);
        TweenIco.reset();
        TweenBar.reset();
    });
}

void BattleUIButtonView::EnterIdleState() {
    if (_ConsumableGamePlayData && _ConsumableGamePlayData->CurrentCount >= 1)
        _StateMachine.ChangeState(std::make_shared<AvailableState>(_AvailableUpdate));
    else
        _StateMachine.ChangeState(std::make_shared<NotAvailableState>(_NotAvailableUpdate));
}

void BattleUIButtonView::KillTweens() {
    // Moved out first: a kill's callbacks may not find the references they clear.
    auto ico = std::move(TweenIco);
    auto bar = std::move(TweenBar);
    if (ico) ico->Kill();
    if (bar) bar->Kill();
}

void BattleUIButtonView::SetIconAlpha(float alpha) {
    if (_IcoCanvasGroup) _IcoCanvasGroup->set_alpha(alpha);
}
void BattleUIButtonView::SetIconColor(const std::shared_ptr<ui::PalleteColor>& colour) {
    if (_Ico) _Ico->set_color(ui::PalleteColor::ToColor(colour));
}
void BattleUIButtonView::SetBarColor(const std::shared_ptr<ui::PalleteColor>& colour) {
    if (_CoolDawnImage) _CoolDawnImage->set_color(ui::PalleteColor::ToColor(colour));
}
void BattleUIButtonView::SetBarShown(bool shown) {
    if (_CoolDawnImage) _CoolDawnImage->gameObject()->SetActive(shown);
}
// A negative x scale flips the bar, so the activating phase fills from the opposite side to the
// cool-down. The whole scale is written, which replaces authored y and z values with 1.
void BattleUIButtonView::SetBarMirrored(bool mirrored) {
    if (_CoolDawnRect)
        _CoolDawnRect->transform()->set_localScale(engine::Vector3(mirrored ? -1.0f : 1.0f, 1, 1));
}
void BattleUIButtonView::SetFeedbackActive(bool active) {
    if (_TouchFeedbackController) _TouchFeedbackController->set_IsActive(active);
}

// Each engine::Ref field needs its own line here; the colours are plain shared pointers and stay
// shared with the source.
void BattleUIButtonView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(_CoolDawnImage);
    remap(_CoolDawnRect);
    remap(_IcoCanvasGroup);
    remap(_Ico);
    remap(_TouchFeedbackController);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::BattleUIButtonView)
