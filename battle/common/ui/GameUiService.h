#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/ui/GameUiStates.h"
#include "core/contexts/GameContext.h"
#include "core/di/GameContainer.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "runtime/Type.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::battle {

class GameUiService;

// Fired by the battle's panels service at the end of its load.
struct GameUiServiceSignal {
    FOX_STRUCT(GameUiServiceSignal, "UI.Services.GameUiServiceSignal")
    std::shared_ptr<GameUiService> Service;
};

// The battle's panels service: its play, death and end-of-match states.
class GameUiService final : public ui::UiPanelsService<core::GameContext> {
    FOX_CLASS(GameUiService, "Gameplay.UI.GameUiService", ui::UiPanelsService<core::GameContext>)
    FOX_DEPENDENCIES(GameUiService, FOX_DEPENDENCY(_GameContainer))

public:
    // Called after each switch with the state left (null at first) and the state entered.
    using StateChange = std::function<void(const std::shared_ptr<GameUiState>& left,
                                           const std::shared_ptr<GameUiState>& entered)>;

    GameUiService();

    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return _IgnoreAll; }
    std::vector<std::shared_ptr<ui::UIState>> States() const override { return _States; }

    void PreLoad() override;
    void Load() override;

    // The battle's name for a switch; switching to the current state's class does nothing.
    template <class TState>
    void SwitchToUIState() {
        SetStateGeneric<TState>();
    }
    // The returned number removes the listener; a service removes its own when it unloads.
    int AddStateChangeListener(StateChange listener) {
        stateListeners_.emplace(++lastListener_, std::move(listener));
        return lastListener_;
    }
    void RemoveStateChangeListener(int id) { stateListeners_.erase(id); }
    // How many switches there were.
    int Switches() const { return _Switches; }

    const std::vector<engine::Ref<core::Panel>>& Panels() const { return PanelList(); }

private:
    void OnStateEntered(const std::shared_ptr<ui::UIState>& entered);

    std::shared_ptr<core::GameContainer> _GameContainer;
    std::vector<const rt::Type*> _IgnoreAll;
    std::vector<std::shared_ptr<ui::UIState>> _States;
    std::shared_ptr<ui::UIState> leftState_;
    int _Switches = 0;
    std::map<int, StateChange> stateListeners_;
    int lastListener_ = 0;
};

}  // namespace fox::battle
