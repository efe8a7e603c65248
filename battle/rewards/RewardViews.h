#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/views/StandardTextGraphicColor.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/UiEffectAnimatableView.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/progress/ProgressLine.h"

namespace fox::battle::rewards {

// The rewarding screen's earned keys counter.
class BattleKeysView final : public ui::StandardTextGraphicColor {
    FOX_CLASS(BattleKeysView, "BattleKeysView", ui::StandardTextGraphicColor)
};

// The parts of the league progress group.
class PreviousLevelView final : public ui::StandardTextView {
    FOX_CLASS(PreviousLevelView, "PreviousLevelView", ui::StandardTextView)
};
class NextLevelView final : public ui::StandardTextView {
    FOX_CLASS(NextLevelView, "NextLevelView", ui::StandardTextView)
};
// The change texts are the interface's.
using DeltaTextView = ui::DeltaTextView;
// A change of rating points.
class RpDeltaTextView final : public DeltaTextView {
    FOX_CLASS(RpDeltaTextView, "RpDeltaTextView", DeltaTextView)
};

// The league bar's second fill: where the score ends after the match.
class BackgroundProgressLine final : public ui::ProgressLine<ui::ProgressLineTimeData> {
    FOX_CLASS(BackgroundProgressLine, "BackgroundProgressLine", core::View)
public:
    void set_Progress(const ui::ProgressLineTimeData& value) override;
};

// One achievement line of the keys list.
class GameKeysItemView final : public core::View {
    FOX_CLASS(GameKeysItemView, "GameKeysItemView", core::View)
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> KeysCount;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Icon);
        remap(Name);
        remap(KeysCount);
    }
};

// The keys block of the rewarding panel: the list of achievements and the storage, earned and
// bonus counters.
class GameKeysView final : public core::View {
    FOX_CLASS(GameKeysView, "GameKeysView", core::View)
public:
    engine::Ref<engine::Transform> KeysScrollView;  // the list's content
    engine::Ref<engine::Text> KeysStorageAmount;
    engine::Ref<engine::Text> KeysEarned;
    engine::Ref<engine::Text> BonusKeys;
    engine::Ref<GameKeysItemView> KeysItemTemplate;
};

// The menu's keys storage counter: counts from the amount before the battle to the amount now, one
// whole step every _Time seconds while its effect is on.
class KeysStorageAnimView final : public ui::UiEffectAnimatableView {
    FOX_CLASS(KeysStorageAnimView, "KeysStorageAnimView", ui::UiEffectAnimatableView)
public:
    std::string Group() const override { return "KeysStorage"; }

    void Init(std::int32_t currentAmount, std::int32_t lastAmount, std::function<void()> onComplete);
    // The effect switched on starts the count, switched off stops it.
    void SetEffectActive(bool active);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ui::UiEffectAnimatableView::RemapReferences(remap);
        remap(_AmountText);
    }

    engine::Ref<engine::Text> _AmountText;
    float _Time = 0.1f;

protected:
    void OnActiveEffect(bool status) override { SetEffectActive(status); }

private:
    engine::Coroutine Count();

    std::int32_t _CurrentAmount = 0;
    std::int32_t _LastAmount = 0;
    std::function<void()> _OnCompleteAnimation;
    engine::CoroutineHandle _routine;
};

}  // namespace fox::battle::rewards
