#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/Event.h"
#include "ui/canvas-manager/IRegisteredPanel.h"

namespace fox::ui {

// Switches between the canvas groups of its direct children by object name: one is current, the
// others are hidden. A switch may wait for another panel to become current first.
class PanelManager : public core::View, public canvasmanager::IInitializible {
    FOX_CLASS(PanelManager, "UI.PanelManager", core::View, canvasmanager::IInitializible)
public:
    // A panel's object name.
    rt::Event<const std::string&> OnPanelTransitionStarted;
    rt::Event<const std::string&> OnPanelTransitionComplete;

    // The object name of the panel shown at start.
    std::string DefaultPanel;
    // Seconds (unscaled) a switch waits for its required panel; then it is dropped with a warning.
    float RequiredPanelTimeout = 10.0f;

    const std::vector<engine::Ref<engine::CanvasGroup>>& Panels() const { return panels_; }
    engine::CanvasGroup* CurrentPanel() const { return currentPanel_.get(); }

    void Initialize() override;
    void OnValidate() override;
    // Rebuilds the panel list from the direct children when forced or not built yet.
    void RefreshPanels(bool force);
    engine::CanvasGroup* GetPanel(const std::string& name) const;
    void SetPanelVisibility(engine::CanvasGroup* panel, bool value);
    void SetPanelVisibility(const std::string& name, bool value);
    std::string CurrentPanelName() const;
    void SetCurrentPanel(const std::string& newPanelName, const std::string& requiredPanelName,
                         std::function<void(float)> customAction = nullptr);
    // Dropped unless the new panel exists and a different panel is current.
    void SetCurrentPanel(engine::CanvasGroup* newPanel, engine::CanvasGroup* requiredPanel,
                         std::function<void(float)> customAction = nullptr);

    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    virtual engine::Coroutine SetCurrentPanelTask(engine::Ref<engine::CanvasGroup> newPanel,
                                                  engine::Ref<engine::CanvasGroup> requiredPanel,
                                                  std::function<void(float)> customAction);

private:
    std::vector<engine::Ref<engine::CanvasGroup>> panels_;
    bool panelsBuilt_ = false;
    engine::Ref<engine::CanvasGroup> currentPanel_;
};

}  // namespace fox::ui
