#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "runtime/Event.h"
#include "ui/canvas-manager/IRegisteredPanel.h"
#include "ui/canvas-manager/MainCamera.h"
#include "ui/panels/PanelManager.h"

namespace fox::ui::canvasmanager {

// The root of a canvas run by a panel manager: binds the canvas to the main camera when created,
// and when loaded registers every marked panel below it (inactive ones included) in the global
// container, initialises them and turns the panel manager's transitions into signals. The panels
// leave the container with the manager.
class UIManager : public engine::MonoBehaviour,
                  public core::ILoadableService,
                  public core::IUnloadableService {
    FOX_CLASS(UIManager, "QM.UI.UIManager", engine::MonoBehaviour, core::ILoadableService,
              core::IUnloadableService)
    FOX_DEPENDENCIES(UIManager, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_MainCamera))
public:
    void Awake() override;
    void Load();
    void Unload();
    void LoadService() override { Load(); }
    void UnloadService() override { Unload(); }
    bool Loaded() const { return _Loaded; }

    // No start-up list loads the canvases that carry one yet: they load themselves on their first frame.
    void Start() override {
        if (!_Loaded) Load();
    }
    void OnDestroy() override;

    void SetCurrentPanel(const std::string& newPanelName, const std::string& requiredPanelName,
                         std::function<void(float)> customAction = nullptr);

    engine::Canvas* Canvas() const { return _Canvas.get(); }
    engine::CanvasScaler* CanvasScaler() const { return canvasScaler_.get(); }
    const std::vector<IRegisteredPanel*>& RegisteredPanels() const { return _RegisteredPanels; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<MainCamera> _MainCamera;
    engine::Ref<engine::Canvas> _Canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler_;
    engine::Ref<PanelManager> _PanelManager;
    std::vector<IRegisteredPanel*> _RegisteredPanels;
    std::vector<const rt::Type*> _RegisteredTypes;
    rt::Subscription transitionStarted_{};
    rt::Subscription transitionComplete_{};
    bool _Loaded = false;
};

}  // namespace fox::ui::canvasmanager
