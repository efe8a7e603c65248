#include "battle/common/ui/GameUiService.h"

#include "battle/common/match-flow/EndGamePanels.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/PanelTypes.h"

namespace fox::battle {

GameUiService::GameUiService()
    : _IgnoreAll(ui::PanelTypes<ui::DevelopPanel, ui::ConnectionErrorPanel, LeaveMenuPanel,
                                ui::DevSelectWeaponPanel>()),
      _States{std::make_shared<SelectEquipmentState>(),
              std::make_shared<UserSettingsState>(),
              std::make_shared<SpawningState>(),
              std::make_shared<DeadState>(),
              std::make_shared<KilledState>(),
              std::make_shared<PrepareMatchState>(),
              std::make_shared<LiveState>(),
              std::make_shared<SniperAimingState>(),
              std::make_shared<MvpShowGameState>(),
              std::make_shared<WinLoseState>(),
              std::make_shared<TeamResultsState>(),
              std::make_shared<RewardingState>()} {
    OnExit.Add([this](const std::shared_ptr<ui::UIState>& left) { leftState_ = left; });
    OnEnter.Add([this](const std::shared_ptr<ui::UIState>& entered) { OnStateEntered(entered); });
}

void GameUiService::PreLoad() {
    // A canvas the battle scope lacks would be the global one, found in the root container: the
    // battle's own panels join later instead.
    if (_GameContainer && !_GameContainer->IsRegistred<core::IDataProvider<core::PanelsContainer>>())
        PanelsHolder.reset();
    // The container holds this service: kept past the check, the pair would never be freed.
    _GameContainer.reset();
    UiPanelsService::PreLoad();
}

void GameUiService::Load() {
    UiPanelsService::Load();
    if (_SignalBus)
        _SignalBus->FireSignal(
            GameUiServiceSignal{std::static_pointer_cast<GameUiService>(this->shared_from_this())});
}

void GameUiService::OnStateEntered(const std::shared_ptr<ui::UIState>& entered) {
    ++_Switches;
    const std::shared_ptr<ui::UIState> left = std::move(leftState_);
    // A copy: a listener may add or remove listeners.
    const auto listeners = stateListeners_;
    for (const auto& [id, listener] : listeners)
        if (stateListeners_.count(id)) listener(left, entered);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::GameUiService)
FOX_TYPE(fox::battle::GameUiServiceSignal)
