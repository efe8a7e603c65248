/*
 * Drives the second league bar and the keys storage count, a coroutine that SetEffectActive starts
 * and stops with the values Init stored beforehand.
 */
#include "battle/rewards/RewardViews.h"

#include <cmath>
#include <cstdlib>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/definitions/IntExtension.h"

namespace fox::battle::rewards {

void BackgroundProgressLine::set_Progress(const ui::ProgressLineTimeData& value) {
    _Progress = value;
    ProgressController().SetProgress(value.Value, value.Duration, nullptr);
}

void KeysStorageAnimView::Init(std::int32_t currentAmount, std::int32_t lastAmount,
                               std::function<void()> onComplete) {
    _CurrentAmount = currentAmount;
    _LastAmount = lastAmount;
    _OnCompleteAnimation = std::move(onComplete);
}

// Stops a running count first, so two never write the same text. A count stopped here does not
// call the completion callback.
void KeysStorageAnimView::SetEffectActive(bool active) {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (active) _routine = StartCoroutine(Count());
}

// Works on copies of the amounts, so an Init during the count changes only the next one.
engine::Coroutine KeysStorageAnimView::Count() {
    const std::int32_t last = _LastAmount;
    const std::int32_t current = _CurrentAmount;
    const auto d = static_cast<float>(std::abs(current - last));
    for (int i = 0;; ++i) {
        // From 3 to 5 the steps show 3, 4, 5 and 5 again, since the loop ends only above 1. Equal
        // amounts start at 2: one display, one wait, done.
        const float fraction = d == 0.0f ? 2.0f : static_cast<float>(i) / d;
        const float t = std::fmin(fraction, 1.0f);
        const auto shown =
            static_cast<std::int32_t>(static_cast<float>(last) + static_cast<float>(current - last) * t);
        if (_AmountText) _AmountText->set_text(matchnet::protocol::IntExtension::ToCachedString(shown));
        co_await engine::WaitForSeconds(_Time);
        if (fraction > 1.0f) break;
    }
    // Cleared before the callback, which may switch the effect on again without stopping this
    // finished count.
    _routine = {};
    if (_OnCompleteAnimation) _OnCompleteAnimation();
}

}  // namespace fox::battle::rewards

FOX_TYPE(fox::battle::rewards::BattleKeysView)
FOX_TYPE(fox::battle::rewards::PreviousLevelView)
FOX_TYPE(fox::battle::rewards::NextLevelView)
FOX_TYPE(fox::battle::rewards::BackgroundProgressLine)
FOX_TYPE(fox::battle::rewards::GameKeysItemView)
FOX_TYPE(fox::battle::rewards::GameKeysView)
FOX_TYPE(fox::battle::rewards::KeysStorageAnimView)
FOX_TYPE(fox::battle::rewards::RpDeltaTextView)
