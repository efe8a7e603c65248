#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/contexts/ContextService.h"
#include "core/data/IDataProvider.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "runtime/Event.h"
#include "ui/building/SharedElements.h"
#include "ui/panels/History.h"
#include "ui/panels/RequestUIStateHistorySignal.h"
#include "ui/panels/SharedPanel.h"
#include "ui/panels/UIState.h"

namespace fox::ui {

enum class CallbackType : std::int32_t { None = 0, OnEnter = 1, OnExit = 2 };

// The one owner of a scene's panel visibility: switches between the scene's fixed states (each a set
// of panel classes), keeps the states left for going back, runs callbacks on entering and leaving,
// and shows each shared element while any of its panels is shown.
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

    void Load() override {
        if (this->_SignalBus)
            this->_SignalBus->template Subscribe<RequestUIStateHistorySignal>(
                [this](const RequestUIStateHistorySignal& signal) {
                    if (signal.Response) signal.Response(History);
                },
                this);
        // A service whose canvas comes later (the battle's) reads its shared panel as it joins.
        if (PanelList().empty()) return;
        SharedPanel* shared = GetPanel<SharedPanel>();
        if (!shared) {
            if (this->_Logger) this->_Logger->LogError("Cant find SharedPanel");
            return;
        }
        ReadSharedElements(*shared);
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

    // Drops the newest state to go back to, unless it is the only one.
    void RemoveLastState() {
        if (_StatesHistory.size() > 1) _StatesHistory.pop();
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
    bool IsPreviousState() const {
        return !History.empty() && std::dynamic_pointer_cast<TState>(History.back()) != nullptr;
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
        const std::vector<const rt::Type*> ignored = IgnoreAll();
        const bool changeObjects = NeedToChangeSceneObjectActivity();
        auto listed = [](const std::vector<const rt::Type*>& types, const rt::Type& type) {
            return std::find(types.begin(), types.end(), &type) != types.end();
        };
        for (const engine::Ref<core::Panel>& panel : PanelList()) {
            if (!panel) continue;
            const rt::Type& type = panel->GetType();
            if (listed(ignored, type)) continue;
            panel->CanvasEnabled(listed(panels, type), changeObjects);
        }
        PostProcess();
    }

    // Shows or hides the panels of exactly that class, leaving the state as it is.
    void DisplayAdditive(const rt::Type& panelType, bool isShow) {
        for (const engine::Ref<core::Panel>& panel : PanelList())
            if (panel && &panel->GetType() == &panelType)
                panel->CanvasEnabled(isShow, NeedToChangeSceneObjectActivity());
    }
    // Shows or hides every panel that is a TPanel (derived classes too); the argument only names it.
    template <class TPanel>
    void DisplayAdditive(const TPanel* /*panel*/, bool isShow) {
        for (TPanel* panel : GetPanels<TPanel>())
            panel->CanvasEnabled(isShow, NeedToChangeSceneObjectActivity());
    }
    template <class TPanel>
    void HidePanel(const TPanel* panel) {
        DisplayAdditive<TPanel>(panel, false);
    }

    // Shows exactly these panels and hides every other one, ignored classes included.
    template <class TPanel>
    void ShowGroup(const std::vector<TPanel*>& panels) {
        const bool changeObjects = NeedToChangeSceneObjectActivity();
        for (const engine::Ref<core::Panel>& panel : PanelList()) {
            if (!panel) continue;
            const bool shown =
                std::find(panels.begin(), panels.end(), dynamic_cast<TPanel*>(panel.get())) != panels.end();
            panel->CanvasEnabled(shown, changeObjects);
        }
    }

    template <class TPanel>
    TPanel* GetPanel() const {
        for (const engine::Ref<core::Panel>& panel : PanelList())
            if (auto* typed = dynamic_cast<TPanel*>(panel.get())) return typed;
        return nullptr;
    }
    template <class TPanel>
    TPanel* GetPanelUnsafe() const {
        return GetPanel<TPanel>();
    }

    template <class TPanel>
    std::vector<TPanel*> GetPanels() const {
        std::vector<TPanel*> out;
        for (const engine::Ref<core::Panel>& panel : PanelList())
            if (auto* typed = dynamic_cast<TPanel*>(panel.get())) out.push_back(typed);
        return out;
    }

    // Every view of type TView in the view lists of all panels, each once.
    template <class TView>
    std::vector<TView*> GetViews() const {
        std::vector<TView*> out;
        std::unordered_set<TView*> seen;
        for (const engine::Ref<core::Panel>& panel : PanelList())
            if (panel)
                for (TView* view : panel->template GetViews<TView>())
                    if (seen.insert(view).second) out.push_back(view);
        return out;
    }

    // The panels of the scene's container, or, without one, those added here.
    const std::vector<engine::Ref<core::Panel>>& PanelList() const {
        core::PanelsContainer* container = Container();
        return container ? container->Views : loosePanels_;
    }
    // A panel made at run time joins the container (or this service's own list when there is none).
    void AddPanel(core::Panel* panel) {
        if (core::PanelsContainer* container = Container())
            container->Views.emplace_back(panel);
        else
            loosePanels_.emplace_back(panel);
        if (auto* shared = dynamic_cast<SharedPanel*>(panel)) ReadSharedElements(*shared);
    }

    // Shows each shared element exactly when one of its panels is shown.
    virtual void PostProcess() {
        for (const auto& [key, panels] : _PanelsPerView) {
            core::View* view = key.view.get();
            auto* canvas = view ? view->template GetComponent<SharedElementCanvasView>() : nullptr;
            if (!canvas) {
                if (this->_Logger)
                    this->_Logger->LogError("Cant get canvas view from <b>" +
                                            UniqElementComparer::NameOf(view) + "</b>");
                continue;
            }
            const bool shown =
                std::any_of(panels.begin(), panels.end(),
                            [](const engine::Ref<core::Panel>& p) { return p && p->IsPanelActive(); });
            canvas->SetActive(shown, kSharedElementFade, {}, false);
        }
    }

protected:
    core::PanelsContainer* Container() const {
        if (!PanelsHolder) return nullptr;
        std::shared_ptr<core::PanelsContainer> container = PanelsHolder->Data();
        return container ? container.get() : nullptr;
    }

    std::shared_ptr<core::IDataProvider<core::PanelsContainer>> PanelsHolder;

    static constexpr float kSharedElementFade = 0.21f;

private:
    // Each shared element (by object name) and the panels it shows with.
    void ReadSharedElements(SharedPanel& shared) {
        std::vector<SharedDataView*> records = shared.template GetViews<SharedDataView>();
        for (const engine::Ref<SharedDataView>& view : shared.SharedViews)
            if (view && std::find(records.begin(), records.end(), view.get()) == records.end())
                records.push_back(view.get());
        for (SharedDataView* record : records)
            _PanelsPerView[ViewKey{record->Data.View}].push_back(record->Data.Panel);
    }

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

    std::unordered_map<ViewKey, std::vector<engine::Ref<core::Panel>>, ViewKeyHash> _PanelsPerView;
    std::vector<engine::Ref<core::Panel>> loosePanels_;
    std::map<const rt::Type*, std::map<CallbackType, std::vector<std::function<void()>>>> _StateCallbacks;
    std::stack<std::shared_ptr<UIState>> _StatesHistory;
    std::string _name;
    std::shared_ptr<UIState> _UiState;
    std::shared_ptr<UIState> _NextState;
};

}  // namespace fox::ui
