/*
 * Declares the service that turns granted achievements into a chain of banners, together with the
 * state that chain needs. Waiting entries sit in a deque, a flag tells whether the next may start,
 * and two tweens cover the banner now playing and the one leaving. Load has to run before
 * achievements can be shown, because it creates the pool and finds the area they are placed in.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/AchievementSignals.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "core/localization/ILocalization.h"
#include "core/pools/Pool.h"
#include "core/ui/battle/AchievementView.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/views/AchievementAreaView.h"

namespace fox::battle::hud {

using shared::protocol::PointTypeName;

// Shows the local player's achievements, as the match host grants them, one banner after another by
// priority, and republishes each (and each place-in-team reward) for the challenges.
class AchievementContextService final : public battle::GameContextService {
    FOX_CLASS(AchievementContextService, "GamePlay.Achievement.AchievementContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(AchievementContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_PointsValuesConfig))
public:
    // Seconds a banner rests between its entry and the exit trigger.
    static constexpr float kHold = 0.4f;
    // Seconds from the exit trigger until the next banner may start.
    static constexpr float kOutDelay = 0.1f;

    ~AchievementContextService() override;

    // The banners' pre-warm step when the battle's pre-warm service does not hold it.
    void UsePreWarm(const matchnet::AchievementPreWarmProcessor* prewarm) { _PreWarm = prewarm; }

    void Load() override;
    void Unload() override;
    // Takes one entry from the queue, or does nothing if it is empty or the slot is held. The flag
    // is true for a call made by a new network signal and false for one that continues the chain;
    // it is passed on to the banner's SetAge.
    void TryPlayAchievement(bool isFirstTake);

    // Leaves out the banner now playing, which was removed from the queue when it started.
    std::size_t Waiting() const { return _AchievementDatas.size(); }
    core::AchievementView* CurrentAchievement() const { return _CurrentAchievement.get(); }
    // Null until Load has run.
    core::Pool<core::AchievementView>* BannerPool() const { return _Pool.get(); }

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnAchievements(const matchnet::protocol::AchievementNetworkSignal& signal);
    std::int32_t PriorityOf(std::uint8_t type) const;
    void KillSequences();

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::match::PointsValuesConfig> _PointsValuesConfig;

    // Not owned: Load reads it, so the step must live at least until then.
    const matchnet::AchievementPreWarmProcessor* _PreWarm = nullptr;
    // Negative until the local unit is announced; OnAchievements ignores signals until then.
    std::int32_t _UserId = -1;
    engine::Ref<ui::AchievementAreaView> _AchievementAreaView;
    engine::Ref<core::AchievementView> _AchievementViewResource;
    std::unique_ptr<core::Pool<core::AchievementView>> _Pool;
    // Kept sorted by PriorityOf, most urgent at the front.
    std::deque<std::shared_ptr<matchnet::protocol::AchievementData>> _AchievementDatas;
    // True while the next banner may start. It turns true before the leaving banner is gone, so it
    // doesn't mean the screen is empty.
    bool _VacantAchievement = true;
    engine::Ref<core::AchievementView> _CurrentAchievement;
    // Stays set after its sequence has ended, until the next banner moves it to leaving_ or
    // KillSequences clears it.
    std::shared_ptr<engine::Tween> _Seq;
    // The banner before, still sliding out.
    std::shared_ptr<engine::Tween> leaving_;
    rt::ScopedSubscription placeInMatch_;
};

}  // namespace fox::battle::hud
