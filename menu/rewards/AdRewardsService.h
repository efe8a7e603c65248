#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/rewards/AdSignals.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/modules/adreward/AdRewardData.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class AdRewardModule;
}

namespace fox::menu {

// Connects watched adverts to the rules' advert reward module: a lobby advert watched (skipped or to
// its end) claims the rewards last selected, and the module's answers become the signals that grant
// them.
class AdRewardsService final : public core::MenuContextService {
    FOX_CLASS(AdRewardsService, "Menu.Features.AdRewards.AdRewardsService", core::MenuContextService)
    FOX_DEPENDENCIES(AdRewardsService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_CommandProcessor))
public:
    static constexpr const char* _Lobby = "Lobby";
    static constexpr const char* _Case = "Case";

    AdRewardsService();
    ~AdRewardsService() override;

    void Load() override;
    void Unload() override;

    rt::Event<> OnAdRewardChanged;

    std::vector<shared::AdRewardData> GetLobbyAdRewards();
    std::int64_t GetCooldownTimestamp() const;
    std::int64_t GetCooldownDay() const;
    bool HaveTodayAds() const;
    const std::vector<std::string>& SelectedRewards() const { return _SelectedRewards; }

private:
    void OnAdWatched(const AdWatchedSignal& signal);

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Keeps a claim and its goods in one batch (absent in tests without the back-end).
    engine::Ref<backend::CommandProcessor> _CommandProcessor;
    std::shared_ptr<shared::AdRewardModule> _AdRewardModule;
    std::vector<std::string> _SelectedRewards;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handlers use
};

}  // namespace fox::menu
