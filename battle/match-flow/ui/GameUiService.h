#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/match-flow/ui/GameUiStates.h"
#include "core/contexts/GameContextService.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "runtime/Type.h"

namespace fox::battle {

// The battle's panels by type and the UI state they are shown in. Until the panel sets behind each
// state are built, switching records the state and announces it.
class GameUiService final : public core::GameContextService {
    FOX_CLASS(GameUiService, "Gameplay.UI.GameUiService", core::GameContextService)
public:
    // Called after each switch with the state left (null at first) and the state entered.
    using StateChange = std::function<void(const std::shared_ptr<GameUiState>& left,
                                           const std::shared_ptr<GameUiState>& entered)>;

    template <class TState>
    void SwitchToUIState() {
        auto left = std::move(_CurrentState);
        _CurrentState = std::make_shared<TState>();
        ++_Switches;
        // A copy: a listener may add or remove listeners.
        const auto listeners = _StateListeners;
        for (const auto& [id, listener] : listeners)
            if (_StateListeners.count(id)) listener(left, _CurrentState);
    }
    // The returned number removes the listener; a service removes its own when it unloads.
    int AddStateChangeListener(StateChange listener) {
        _StateListeners.emplace(++_LastListener, std::move(listener));
        return _LastListener;
    }
    void RemoveStateChangeListener(int id) { _StateListeners.erase(id); }
    const std::shared_ptr<GameUiState>& CurrentState() const { return _CurrentState; }
    // How many switches there were, the same state again included.
    int Switches() const { return _Switches; }

    void AddPanel(core::Panel* panel) { _Panels.emplace_back(panel); }
    const std::vector<engine::Ref<core::Panel>>& Panels() const { return _Panels; }
    // The first panel of that class; null when the canvas has none.
    template <class TPanel>
    TPanel* GetPanel() const {
        for (const auto& p : _Panels)
            if (auto* typed = dynamic_cast<TPanel*>(p.get())) return typed;
        return nullptr;
    }

private:
    std::shared_ptr<GameUiState> _CurrentState;
    int _Switches = 0;
    std::map<int, StateChange> _StateListeners;
    int _LastListener = 0;
    std::vector<engine::Ref<core::Panel>> _Panels;
};

}  // namespace fox::battle
