#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/match-flow/timers/TimerViews.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/rewards/AdRewardsService.h"
#include "menu/rewards/RewardViews.h"
#include "menu/shop/ShopTimer.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu {

// The lobby's advert reward panel: a card per lobby advert reward with its item, the claims left
// today as bubbles and a watch button, or, with none left, a shade and the countdown to the next
// claim's expiry. Watching leaves the panel, shows an advert for the rewards and selects that reward.
class RewardChooseService final : public core::MenuContextService {
    FOX_CLASS(RewardChooseService, "Menu.Features.AdRewards.RewardChooseService", core::MenuContextService)
    FOX_DEPENDENCIES(RewardChooseService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ClientData), FOX_DEPENDENCY(_AdRewardService),
                     FOX_DEPENDENCY(_FrameEventProvider))
public:
    static constexpr const char* _LobbyString = "Lobby";

    RewardChooseService();
    ~RewardChooseService() override;

    void Load() override;
    void Unload() override;

    const std::vector<engine::Ref<RewardChooseView>>& Cards() const { return _RewardChooseViews; }
    std::size_t RunningCountdowns() const { return _TimerMap.size(); }

private:
    void RebuildAll();
    void RebuildOne(const std::string& rewardId, RewardChooseView& card);
    void BuildCard(const std::string& rewardId, RewardChooseView& card, const std::string& itemId,
                   std::int32_t count, std::int32_t dayLimit, const std::vector<std::int64_t>& timers);
    // Starts the card's countdown to `seconds`, ending the one it had; `writes`: the remaining time
    // goes into its timer text every second.
    void StartCountdown(const std::string& rewardId, RewardChooseView& card, std::int64_t seconds,
                        bool writes);
    void OnWatch(const std::string& rewardId);
    std::shared_ptr<shared::AdRewardDef> DefOf(const std::string& id) const;

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<AdRewardsService> _AdRewardService;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<shared::DefsList<shared::AdRewardDef>> _AdRewardDefs;

    std::vector<engine::Ref<RewardChooseView>> _RewardChooseViews;
    // Each running countdown with the card's timer view it belongs to.
    std::map<std::shared_ptr<ShopTimer>, engine::Ref<battle::TimerView>> _TimerMap;
    engine::Ref<ui::RewardChoosePanel> _RewardChoosePanel;
    std::shared_ptr<shared::InventoryModule> _Inventory;
};

}  // namespace fox::menu
