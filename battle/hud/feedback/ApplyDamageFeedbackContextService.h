#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "core/pools/Pool.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/processors/ApplyDamageFeedbackPreWarmProcessor.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::hud {

// The shooter's hit marker: one per damage signal of the local player's, showing the best result of
// it (a kill over an armour break over a critical hit over a plain hit), from the pre-warmed markers.
class ApplyDamageFeedbackContextService final : public battle::GameContextService {
    FOX_CLASS(ApplyDamageFeedbackContextService, "GamePlay.FeedBack.ApplyDamageFeedbackContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(ApplyDamageFeedbackContextService, FOX_DEPENDENCY(_GameUiService))

public:
    using View = core::ApplyDamageResultFeedBackView;

    // The pre-warm step's markers, where the battle's pre-warm service is not the source (tests).
    void UsePreWarm(const matchnet::ApplyDamageFeedbackPreWarmProcessor* prewarm) { _PreWarm = prewarm; }

    void Load() override;
    void Unload() override;

    void OnFeedBackDemand(const matchnet::protocol::FeedBackSignal& signal);
    // The type a signal's results show: the lowest priority, the later of equals; None when empty.
    core::HitFeedbackType FeedbackTypeOf(const matchnet::protocol::FeedBackSignal& signal) const;

    const core::Pool<View>& FeedbackPool() const { return _Pool; }
    // How many markers of a kind were played.
    int Shown(core::HitFeedbackType type) const {
        auto it = _Shown.find(type);
        return it == _Shown.end() ? 0 : it->second;
    }
    engine::Transform* RootArea() const { return _RootArea ? _RootArea->transform() : nullptr; }

private:
    void OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void CreateFeedbackPool();
    void PrepareFeedbackView(View* view);

    std::shared_ptr<GameUiService> _GameUiService;
    const matchnet::ApplyDamageFeedbackPreWarmProcessor* _PreWarm = nullptr;
    std::map<shared::protocol::DamageResultType, core::HitFeedbackType> _ResultToType;
    std::map<shared::protocol::DamageResultType, std::uint8_t> _Priority;
    std::map<core::HitFeedbackType, engine::Ref<View>> _Templates;
    std::map<core::HitFeedbackType, engine::Ref<HitFeedBackContainer>> _Containers;
    core::Pool<View> _Pool;
    engine::Ref<engine::MonoBehaviour> _RootArea;
    std::optional<std::int32_t> _LocalPlayerId;
    std::map<core::HitFeedbackType, int> _Shown;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::hud
