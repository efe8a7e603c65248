#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contexts/ContextService.h"
#include "core/data/IDataProvider.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "runtime/Event.h"
#include "ui/panels/History.h"
#include "ui/panels/UIState.h"

namespace fox::ui {

enum class CallbackType : std::int32_t { None = 0, OnEnter = 1, OnExit = 2 };

// The one owner of a scene's panel visibility: switches between the scene's fixed states (each a set
// of panel classes), keeps the states left for going back, and runs callbacks on entering and leaving.
template <class TContext>
class UiPanelsService : public core::ContextService<TContext> {
    FOX_INLINE_CLASS(UiPanelsService, TypeName(), core::ContextService<TContext>)
    FOX_DEPENDENCIES(UiPanelsService, FOX_PROTECTED_DEPENDENCY(PanelsHolder))

public:
    rt::Event<std::shared_ptr<UIState>> OnEnter;
    rt::Event<std::shared_ptr<UIState>> OnExit;
    ui::History<UIState> History{3};

    virtual bool NeedToChangeSceneObjectActivity() const = 0;
    virtual std::vector<const rt::Type*> IgnoreAll() const = 0;
    virtual std::vector<std::shared_ptr<UIState>> States() const = 0;

    std::shared_ptr<UIState> CurrentState() const { return _UiState; }

    void PreLoad() override {
        if (auto* container = Container()) _name = container->gameObject()->name();
    }

    template <class TState>
    void SetStateGeneric() {
        if (std::dynamic_pointer_cast<TState>(_UiState)) return;
        if (_UiState) _StatesHistory.push(_UiState);
        std::shared_ptr<UIState> state = GetState<TState>();
        if (!state) throw std::logic_error("no UI state " + rt::TypeOf<TState>().FullName());
        ShowGroupByType(state->Panels);
        SetCurrentState(state);
    }

    void BackToPrevious(std::int32_t skippedCount) {
        if (_StatesHistory.empty()) {
            if (this->_Logger) this->_Logger->Log("There is no previous states");
            return;
        }
        if (skippedCount < static_cast<std::int32_t>(_StatesHistory.size()))
            for (std::int32_t i = 0; i < skippedCount; ++i) _StatesHistory.pop();
        std::shared_ptr<UIState> state = _StatesHistory.top();
        _StatesHistory.pop();
        ShowGroupByType(state->Panels);
        SetCurrentState(state);
        if (this->_Logger)
            this->_Logger->Log("Back to previous UI State is : <b>" + state->GetType().Name() + "</b>");
    }

    template <class TState>
    bool IsCurrentState() const {
        return std::dynamic_pointer_cast<TState>(_UiState) != nullptr;
    }
    template <class TState>
    bool IsNextState() const {
        return std::dynamic_pointer_cast<TState>(_NextState) != nullptr;
    }

    template <class TState>
    std::shared_ptr<TState> GetState() const {
        for (const std::shared_ptr<UIState>& state : States())
            if (auto typed = std::dynamic_pointer_cast<TState>(state)) return typed;
        return nullptr;
    }

    template <class TState>
    void AddCallbackToState(CallbackType callbackType, std::function<void()> action) {
        _StateCallbacks[&rt::TypeOf<TState>()][callbackType].push_back(std::move(action));
    }

    // Shows exactly the panels of these classes (derived classes do not match); ignored classes
    // keep their visibility.
    void ShowGroupByType(const std::vector<const rt::Type*>& panels) {
        core::PanelsContainer* container = Container();
        if (!container) return;
        const std::vector<const rt::Type*> ignored = IgnoreAll();
        auto listed = [](const std::vector<const rt::Type*>& types, const rt::Type& type) {
            return std::find(types.begin(), types.end(), &type) != types.end();
        };
        for (const engine::Ref<core::Panel>& panel : container->Views) {
            if (!panel) continue;
            const rt::Type& type = panel->GetType();
            if (listed(ignored, type)) continue;
            panel->CanvasEnabled(listed(panels, type), NeedToChangeSceneObjectActivity());
        }
    }

    // Shows or hides the panels of exactly that class, leaving the state as it is.
    void DisplayAdditive(const rt::Type& panelType, bool isShow) {
        if (core::PanelsContainer* container = Container())
            for (const engine::Ref<core::Panel>& panel : container->Views)
                if (panel && &panel->GetType() == &panelType)
                    panel->CanvasEnabled(isShow, NeedToChangeSceneObjectActivity());
    }

    template <class TPanel>
    TPanel* GetPanel() const {
        const std::vector<TPanel*> panels = GetPanels<TPanel>();
        return panels.empty() ? nullptr : panels.front();
    }

    template <class TPanel>
    std::vector<TPanel*> GetPanels() const {
        core::PanelsContainer* container = Container();
        return container ? container->template GetViews<TPanel>() : std::vector<TPanel*>{};
    }

protected:
    core::PanelsContainer* Container() const {
        if (!PanelsHolder) return nullptr;
        std::shared_ptr<core::PanelsContainer> container = PanelsHolder->Data();
        return container ? container.get() : nullptr;
    }

    std::shared_ptr<core::IDataProvider<core::PanelsContainer>> PanelsHolder;

private:
    void SetCurrentState(const std::shared_ptr<UIState>& state) {
        _NextState = state;
        std::shared_ptr<UIState> old = _UiState;
        History.Add(old);
        if (old) RunCallbacks(old->GetType(), CallbackType::OnExit);
        OnExit.Invoke(old);
        _UiState = state;
        OnEnter.Invoke(state);
        if (core::PanelsContainer* container = Container())
            container->gameObject()->set_name(_name + " in state: " + state->GetType().Name());
        RunCallbacks(state->GetType(), CallbackType::OnEnter);
    }

    void RunCallbacks(const rt::Type& type, CallbackType callbackType) {
        auto byState = _StateCallbacks.find(&type);
        if (byState == _StateCallbacks.end()) return;
        auto byKind = byState->second.find(callbackType);
        if (byKind == byState->second.end()) return;
        // A callback may add callbacks: walk a copy.
        const std::vector<std::function<void()>> actions = byKind->second;
        for (const auto& action : actions) action();
    }

    static const char* TypeName() {
        static const std::string name = "UI.UiPanelsService`1[" + rt::TypeOf<TContext>().FullName() + "]";
        return name.c_str();
    }

    std::map<const rt::Type*, std::map<CallbackType, std::vector<std::function<void()>>>> _StateCallbacks;
    std::stack<std::shared_ptr<UIState>> _StatesHistory;
    std::string _name;
    std::shared_ptr<UIState> _UiState;
    std::shared_ptr<UIState> _NextState;
};

}  // namespace fox::ui
