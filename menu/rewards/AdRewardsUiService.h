#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "menu/rewards/AdRewardsService.h"
#include "menu/shop/ShopTimer.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/TimeSpan.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignalSources.h"

namespace fox::menu {

// The lobby's advert reward button: active while the day has adverts left and the lobby cooldown is
// over; inactive with the cooldown's countdown, or until the day ends once its adverts are used up.
class AdRewardsUiService final : public core::MenuContextService {
    FOX_CLASS(AdRewardsUiService, "Menu.Features.AdRewards.AdRewardsUiService", core::MenuContextService)
    FOX_DEPENDENCIES(AdRewardsUiService, FOX_DEPENDENCY(_AdRewardsService), FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_SharedTimeContextService), FOX_DEPENDENCY(_FrameEventProvider))
public:
    static constexpr std::int64_t SECONDS_IN_DAY = 86400;

    AdRewardsUiService();
    ~AdRewardsUiService() override;

    void Load() override;
    void Unload() override;

    ui::AdRewardButtonView* Button() const { return _AdRewardButtonView.get(); }

    // "hh':'mm':'ss" of the whole seconds still to wait (a wait of 90 s reads 00:01:30 until a second
    // has passed), as the reward choice cards write it too.
    static std::string ClockText(const rt::TimeSpan& left);

private:
    void Refresh();
    void StopCountdown();
    void WaitForDayEnd();
    void StopWaitingForDayEnd();
    void SetButton(bool active);

    std::shared_ptr<AdRewardsService> _AdRewardsService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    engine::Ref<ui::LobbyPanel> _LobbyPanel;
    engine::Ref<ui::AdRewardButtonView> _AdRewardButtonView;
    std::shared_ptr<ShopTimer> _CurrentTimer;
    bool _ForceRefresh = false;
    bool _LastActiveState = false;
    bool _waitingForDayEnd = false;
    rt::ScopedSubscriptions _links;  // last: they end before what the handlers use
};

}  // namespace fox::menu
