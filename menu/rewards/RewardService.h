#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/rewards/RewardButtonsProcessors.h"
#include "menu/rewards/RewardItemViewProcessors.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/RewardViews.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/rewards/RewardInfoViewInitProcess.h"

namespace fox::ui {
struct GetRewardSignal;
}

namespace fox::menu {

// The menu's one reward screen: every grant of the menu (already in the inventory) is shown here and
// claimed. A level-up reward is split into what was merely added and what is new, each shown in turn;
// the screen builds the reward's header, one card per item and the buttons, and only acknowledges.
class RewardService final : public core::MenuContextService {
    FOX_CLASS(RewardService, "Menu.Features.Reward.RewardService", core::MenuContextService)
    FOX_DEPENDENCIES(RewardService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_ClientData),
                     FOX_DEPENDENCY(_Localization), FOX_DEPENDENCY(_CoroutineExecutor))
public:
    using RewardPtr = std::shared_ptr<shared::IReward>;
    using CardList = std::vector<std::pair<std::string, engine::Ref<core::ViewsContainer>>>;

    RewardService();
    ~RewardService() override;

    void Load() override;
    void Unload() override;

    // The parts to show one after the other: a level-up reward split in its added and its new items
    // (items the inventory lacks left out), the other shown kinds alone, anything else nothing.
    std::vector<RewardPtr> Split(const RewardPtr& reward);
    // Shows the first queued reward; false when the queue is empty.
    bool ShowNext();

    const std::deque<RewardPtr>& Queue() const { return _RewardReadySignalsQueue; }
    core::ViewsContainer* CurrentRewardInfoView() const { return _CurrentRewardInfoView.get(); }
    // The cards of the reward on screen by key, in the order built.
    const CardList& RewardViews() const { return _rewardViews; }
    const std::vector<engine::Ref<ui::CommonButtonView>>& CommonButtons() const { return _CommonButtons; }

private:
    void OnRewardReady(const RewardReadySignal& signal);
    void OnGetReward(const ui::GetRewardSignal& signal);
    void OnSelectReward(const SelectRewardSignal& signal);
    void ScrollCardsToStart();

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;

    engine::Ref<ui::RewardPanel> _RewardPanel;
    std::vector<engine::Ref<ui::CommonButtonView>> _CommonButtons;
    engine::Ref<RewardContentView> _RewardContentView;
    engine::Ref<RewardInfoContentView> _RewardInfoContentView;
    std::vector<engine::Ref<RewardBlurRawImageView>> _BlurRawImageViews;

    std::vector<std::unique_ptr<BaseItemViewInitProcessor>> _ItemProcessors;
    std::vector<std::unique_ptr<ui::BaseRewardInfoViewInitProcess>> _InfoProcesses;
    std::vector<std::unique_ptr<RewardButtonsProcessor>> _ButtonsProcessors;

    engine::Ref<core::ViewsContainer> _CurrentRewardInfoView;
    CardList _rewardViews;
    std::deque<RewardPtr> _RewardReadySignalsQueue;
    engine::CoroutineHandle _scrollRoutine;
};

}  // namespace fox::menu
