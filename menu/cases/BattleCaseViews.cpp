/*
 * Builds the lobby chest widget of the battle case and animates the keys won since it was last
 * shown. AddBattleChestWidget creates the object tree and points the count-up view at the keys
 * label, the badge and the two progress lines of that same tree. Init then stores the amounts and
 * callbacks, and switching the effect on starts the Count coroutine, which writes to those shared
 * parts step by step. Init has to come before the effect goes on, because Count reads the stored
 * amounts while it runs.
 */
#include "menu/cases/BattleCaseViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/shop/ShopViews.h"
#include "ui/views/progress/CurrentProgressTextView.h"
#include "ui/views/progress/NextProgressTextView.h"

namespace fox::menu {

namespace {

// Clamps before scaling, so a component outside 0..1 still gives exactly two digits: 0.5 becomes
// 127.5, rounds to 128 and prints "80". The buffer holds those two digits and the terminator.
std::string CaseCountHexByte(float component) {
    const int value = static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
    char out[3];
    std::snprintf(out, sizeof out, "%02X", value);
    return out;
}

// Makes a new child object for the part; the part is not entered in a container's view list, which
// ChestListedPart adds.
template <class V>
V* ChestPart(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.transform())->AddComponent<V>();
}

// The container is both the parent in the scene and the holder of the view: being a child object
// alone does not put a part in its list.
template <class V, class C>
V* ChestListedPart(C& container, const std::string& name) {
    auto* view = ChestPart<V>(*container.gameObject(), name);
    container.AddView(view);
    return view;
}

// The label sits on the view's own object, and `_Text` has to be set by hand because the widget is
// built in code. Returns the view so that calls can be nested.
template <class V>
V* ChestTextPart(V* view) {
    view->_Text = engine::Ref<engine::Text>(view->gameObject()->template AddComponent<engine::Text>());
    return view;
}

// A maximum of 0 gives an empty line instead of a division by zero. The result may pass 1: 12 keys
// at 10 a case give 1.2.
float CaseCountRatio(std::int32_t value, std::int32_t maximum) {
    return maximum == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maximum);
}

}  // namespace

// The label's colour is read at each call, so a later colour change reaches the prefix with the
// next count. A white label with prefix "x" and alpha 0.5 shows 3 as
// "<color=#FFFFFF80>x</color>3".
void CaseCountTextView::SetCaseCount(std::int32_t count) {
    const engine::Color color = Color();
    set_Text("<color=#" + CaseCountHexByte(color.r) + CaseCountHexByte(color.g) + CaseCountHexByte(color.b) +
             CaseCountHexByte(_Alpha) + ">" + _Prefix + "</color>" + std::to_string(count));
}

// Stores the values and starts nothing; the count begins when the effect is switched on.
void BattleKeysCountAnimView::Init(std::int32_t current, std::int32_t last, std::int32_t maximum,
                                   std::function<void()> onComplete, std::function<void()> onCompleteCase) {
    _CurrentAmount = current;
    _LastAmount = last;
    _MaxAmount = maximum;
    _Pulses = 0;
    _OnCompleteAnimation = std::move(onComplete);
    _OnCompleteCase = std::move(onCompleteCase);
}

// The old routine is stopped first even when switching on, so two counts never write to the same
// labels at once.
void BattleKeysCountAnimView::OnActiveEffect(bool status) {
    StopCounting();
    if (status) _Routine = StartCoroutine(Count());
}

// The handle is cleared as well, so a finished or stopped routine is not stopped a second time.
void BattleKeysCountAnimView::StopCounting() {
    if (_Routine.running()) StopCoroutine(_Routine);
    _Routine = {};
}

// The pulse is counted before the badge is looked up, so Pulses() also grows on a view without a
// badge.
void BattleKeysCountAnimView::Pulse() {
    ++_Pulses;
    engine::Transform* badge = _CaseAmountTransform.get();
    if (!badge) return;
    // The tweens outlive this call, so they hold a Ref and test it at each step in case the badge
    // has gone meanwhile.
    engine::Ref<engine::Transform> target(badge);
    auto scaleTo = [target](float scale) {
        if (target) target->set_localScale(engine::Vector3(scale, scale, scale));
    };
    // Shrinking starts from the completion of the growing tween; started together, both would
    // write the scale at the same time.
    auto down = [scaleTo] { engine::Tweens::Float(kPulseScale, 1.0f, kPulseDown, scaleTo); };
    if (auto up = engine::Tweens::Float(1.0f, kPulseScale, kPulseUp, scaleTo)) {
        up->SetLink(this);
        up->OnComplete(down);
    }
}

// With last 8, current 12 and maximum 10 it starts at 0 cases, shows 9, 10, 11 and 12, and raises
// the badge to 1 at the 10.
engine::Coroutine BattleKeysCountAnimView::Count() {
    std::int32_t cases = _MaxAmount == 0 ? 0 : _LastAmount / _MaxAmount;
    const std::int32_t steps = std::abs(_CurrentAmount - _LastAmount);
    // The target line jumps to the final amount at once, while the current line is first put at
    // the old amount and then sent after it.
    if (_TargetProgress) _TargetProgress->set_Progress({CaseCountRatio(_CurrentAmount, _MaxAmount), 0.0f});
    if (_CurrentProgress) {
        _CurrentProgress->set_Progress({CaseCountRatio(_LastAmount, _MaxAmount), 0.0f});
        // The line moves for as many steps as there are keys, but at most for one case's worth: 4
        // keys take 0.4 s at 0.1 s a key, 25 keys at 10 a case take 1 s.
        _CurrentProgress->set_Progress({CaseCountRatio(_CurrentAmount, _MaxAmount),
                                        _Time * static_cast<float>(std::min(steps, _MaxAmount))});
    }
    auto showBadge = [this](bool shown) {
        if (_CaseAmountTransform && _CaseAmountTransform->gameObject())
            _CaseAmountTransform->gameObject()->SetActive(shown);
    };
    // The badge stays hidden until there is a full case to show.
    showBadge(cases > 0);
    if (_CasesAmountText) _CasesAmountText->SetCaseCount(cases);
    // 1 + the smallest float is 1 in float arithmetic: the loop ends with the step that reaches 1.
    for (std::int32_t i = 1; steps > 0; ++i) {
        const float ratio = static_cast<float>(i) / static_cast<float>(steps);
        if (ratio > 1.0f + std::numeric_limits<float>::denorm_min()) break;
        const auto value = static_cast<std::int32_t>(static_cast<float>(_LastAmount) +
                                                     static_cast<float>(_CurrentAmount - _LastAmount) *
                                                         std::clamp(ratio, 0.0f, 1.0f));
        // Zero is a multiple of everything but completes no case, and a maximum of 0 must not
        // reach the remainder. The starting amount is not tested, since its cases are already in
        // `cases`.
        if (value != 0 && _MaxAmount != 0 && value % _MaxAmount == 0) {
            ++cases;
            if (_CasesAmountText) _CasesAmountText->SetCaseCount(cases);
            showBadge(true);
            Pulse();
            if (_OnCompleteCase) _OnCompleteCase();
        }
        if (_AmountText) _AmountText->set_Text(std::to_string(value));
        // The wait also follows the last step, so completion is reported `_Time` after the final
        // amount appears.
        co_await engine::WaitForSeconds(_Time);
    }
    // The callback may switch the effect off, which stops this routine: keep it last.
    if (auto done = _OnCompleteAnimation) done();
}

// The count-up view is made after the label and lines it points to, since it takes them over by
// reference.
ChestWidgetView* AddBattleChestWidget(engine::GameObject& parent, const std::string& name) {
    auto* chest = ChestPart<ChestWidgetView>(parent, name);
    auto* ready = ChestListedPart<CaseReadyContainerView>(*chest, "Ready");
    auto* available = ChestListedPart<BattleCaseAvailableCount>(*ready, "AvailableCount");
    ChestTextPart(ChestListedPart<AvailableCountTextView>(*available, "Text"));
    auto* current = ChestListedPart<BattleCaseCurrentProgressLine>(*ready, "CurrentProgress");
    auto* target = ChestListedPart<BattleCaseTargetProgressLine>(*ready, "TargetProgress");
    for (ui::SimpleProgressLine* line :
         {static_cast<ui::SimpleProgressLine*>(current), static_cast<ui::SimpleProgressLine*>(target)})
        line->_Image = engine::Ref<engine::Graphic>(line->gameObject()->AddComponent<engine::Image>());
    // The button goes in as a plain child; what the container lists is the signal source on the
    // same object.
    auto* buy = ChestPart<engine::Button>(*ready->gameObject(), "BuyCase");
    ready->AddView(buy->gameObject()->AddComponent<BuyShopCaseSignalSource>());
    auto* keys = ChestTextPart(ChestListedPart<ui::CurrentProgressTextView>(*ready, "Keys"));
    ChestTextPart(ChestListedPart<ui::NextProgressTextView>(*ready, "Price"));
    auto* canvas = ChestListedPart<CaseReadyCanvasView>(*ready, "Canvas");
    canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    // The CanvasGroup is added first, so it is already on the object when OnValidate runs.
    canvas->OnValidate();
    auto* count = ChestListedPart<BattleKeysCountAnimView>(*ready, "KeysCount");
    // The count-up writes into the same label that the container lists as its keys text.
    count->_AmountText = engine::Ref<ui::StandardTextView>(keys);
    // The badge is an object of its own with the number beneath it, so hiding or scaling it takes
    // the number along and leaves the count-up view active.
    engine::GameObject* badge = engine::GameObject::Create("CasesBadge", count->transform());
    count->_CaseAmountTransform = engine::Ref<engine::Transform>(badge->transform());
    auto* cases = ChestTextPart(ChestPart<CaseCountTextView>(*badge, "Cases"));
    cases->_Prefix = "x";
    cases->_Alpha = 0.5f;
    count->_CasesAmountText = engine::Ref<CaseCountTextView>(cases);
    count->_CurrentProgress = engine::Ref<ui::SimpleProgressLine>(current);
    count->_TargetProgress = engine::Ref<ui::SimpleProgressLine>(target);
    ChestListedPart<BattleCaseAnimView>(*ready, "Play");
    return chest;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::CaseReadyContainerView)
FOX_TYPE(fox::menu::CaseNotReadyContainerView)
FOX_TYPE(fox::menu::BattleCaseAvailableCount)
FOX_TYPE(fox::menu::CaseReadyCanvasView)
FOX_TYPE(fox::menu::AvailableCountTextView)
FOX_TYPE(fox::menu::BattleCaseCurrentProgressLine)
FOX_TYPE(fox::menu::BattleCaseTargetProgressLine)
FOX_TYPE(fox::menu::CaseCountTextView)
FOX_TYPE(fox::menu::BattleCaseAnimView)
FOX_TYPE(fox::menu::BattleKeysCountAnimView)
