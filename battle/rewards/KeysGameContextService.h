#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/signals/RatingSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/rewards/KeyViewData.h"
#include "battle/rewards/KeysGameController.h"
#include "battle/rewards/KeysGlobalContextService.h"
#include "battle/rewards/RewardViews.h"
#include "battle/rewards/RewardingVisualSettings.h"
#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/pools/SceneObjectReference.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/AchievementData.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/modules/keys/AchievementKeysData.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/views/AchievementsHostView.h"
#include "ui/views/RewardSoftView.h"

namespace fox::battle::rewards {

// What the battle earns: collects the local player's achievements, hands them with the result and
// the place to the shared rules once the ranking is known (not after a match without a match host,
// which the back-end grants nothing for), and shows what the rules granted on the rewarding screen,
// one achievement card after another, then the soft currency and keys counters.
class KeysGameContextService final : public core::GameContextService {
    FOX_CLASS(KeysGameContextService, "GamePlay.Keys.KeysGameContextService", core::GameContextService)
    FOX_DEPENDENCIES(KeysGameContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_KeysGlobalContextService), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_ClientMatchData))
public:
    static constexpr float kCounterDuration = 3.0f;
    static constexpr const char* kCompletedColor = "Game/UI/GreenText";

    ~KeysGameContextService() override;

    void Load() override;
    void Unload() override;

    const std::vector<std::shared_ptr<matchnet::protocol::AchievementData>>& AchievementDatas() const {
        return _AchievementDatas;
    }
    const std::vector<KeyViewData>& KeysViewData() const { return _KeysViewData; }
    // This service's own delay between two cards (a speed-up changes it, never the settings asset).
    float RewardPerformDelay() const { return rewardPerformDelay_; }
    std::int32_t SoftToAdd() const { return _SoftToAdd; }
    std::int32_t EarnedKeys() const { return _EarnedKeys; }
    std::int32_t BonusKeys() const { return _BonusKeys; }

    // The sprite of an achievement icon; the icon libraries' default size unless a test sets another.
    std::function<engine::Sprite*(const std::string& icon)> SpriteOf;

    // The settings asset, when one is given instead of the settings service's.
    std::shared_ptr<RewardingVisualSettings> _RewardVisualSettings;

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnAchievements(const matchnet::protocol::AchievementNetworkSignal& signal);
    void EndGameRatingsSignalHandler(const EndGameRatingsSignal& signal);
    void CreateKeysViewData(shared::MatchResult result, std::int32_t place, std::int32_t league);
    void OnKeysAdded(const std::vector<shared::AchievementKeysData>& data, std::int32_t earned,
                     std::int32_t bonus);
    void OnRewardingStateEnter();
    void ShowRewardsIfAny();
    void CreateAchievement();
    void ShowAchievement(const KeyViewData& data);
    void StartCounters();
    void OnSpeedUp();
    std::int32_t CurrentLeagueLevel() const;

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<KeysGlobalContextService> _KeysGlobalContextService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;

    engine::Ref<RewardingPanel> _RewardingPanel;
    std::unique_ptr<KeysGameController> _KeysGameController;
    std::vector<std::shared_ptr<matchnet::protocol::AchievementData>> _AchievementDatas;
    std::shared_ptr<shared::protocol::IdIntData> _UserId;
    std::vector<KeyViewData> _KeysViewData;
    std::int32_t _EarnedKeys = 0;
    std::int32_t _BonusKeys = 0;
    engine::Ref<BattleKeysView> _BattleKeysView;
    engine::Ref<ui::RewardSoftView> _RewardSoftView;
    engine::Ref<core::SceneObjectReference> _AchievementResourceReference;
    engine::Ref<ui::AchievementsHostView> _AchievementHostView;
    std::size_t _Index = 0;
    std::shared_ptr<engine::Tween> _AchievementTween;
    std::shared_ptr<engine::Tween> _SoftTween;
    std::shared_ptr<engine::Tween> _KeysTween;
    std::shared_ptr<engine::Tween> _Sequence;
    std::function<void()> _RewardingVisualAction;
    float rewardPerformDelay_ = 0.5f;
    std::int32_t _SoftToAdd = 0;
    bool _AchievementsStarted = false;
    bool _ScoreStarted = false;
    // The league level when the battle loaded: what a ranking that names no league is compared to.
    std::int32_t leagueLevelAtLoad_ = 0;
    int uiListener_ = 0;
    rt::ScopedSubscription keysAdded_;  // last: it ends before what the handler uses
};

}  // namespace fox::battle::rewards
