/*
 * Runs a canvas from waking to destruction. Awake injects the signal bus and main camera and binds
 * the canvas; Load, which takes effect once, prepares the panel manager, registers and initialises
 * the panels, then forwards panel transitions to the signal bus. Unload drops only those two
 * subscriptions, while OnDestroy also takes the registered types out of the container. The global
 * container may be absent, in which case injection and registration are skipped.
 */
#include "ui/canvas-manager/UIManager.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/IProviderWrapper.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/PanelTransitionSignals.h"

namespace fox::ui::canvasmanager {
namespace {

// A panel of the canvas, as long as it lives.
class RegisteredPanelProvider final : public core::IProviderWrapper {
public:
    // Holds the panel through a Ref instead of owning it, so registration does not prolong its
    // life.
    explicit RegisteredPanelProvider(engine::Object* panel) : _Panel(panel) {}
    core::ObjectPtr GetObject(core::Container&) override { return core::ShareEngineObject(_Panel.get()); }

private:
    engine::Ref<engine::Object> _Panel;
};

std::shared_ptr<core::Container> GlobalContainer() {
    return core::ContainerHolder::Exists() ? core::ContainerHolder::Container() : nullptr;
}

}  // namespace

void UIManager::Awake() {
    if (auto container = GlobalContainer()) {
        // The flag belongs to the shared container, so the earlier value is restored once this
        // object's optional dependencies are injected.
        const bool ignored = container->IgnoreResolveErrors;
        container->IgnoreResolveErrors = true;
        container->BuildUp(GetType(), *this);
        container->IgnoreResolveErrors = ignored;
    }
    _Canvas = gameObject()->GetComponent<engine::Canvas>();
    canvasScaler_ = gameObject()->GetComponent<engine::CanvasScaler>();
    engine::Camera* camera = _MainCamera ? _MainCamera->Camera() : nullptr;
    // Without a camera the canvas keeps its own camera and plane distance, but the component
    // references above are already set.
    if (!camera) {
        core::ConsoleLog::LogWarning("main camera is missing!");
        return;
    }
    if (_Canvas) {
        _Canvas->set_worldCamera(camera);
        _Canvas->set_planeDistance(1);
    }
}

void UIManager::Load() {
    if (_Loaded) return;
    // Set before the work, so a Load called again from a panel's Initialize returns at once.
    _Loaded = true;
    _PanelManager = gameObject()->GetComponent<PanelManager>();
    if (_PanelManager) _PanelManager->Initialize();
    auto container = GlobalContainer();
    for (IRegisteredPanel* panel : gameObject()->GetComponentsInChildren<IRegisteredPanel>(true)) {
        if (auto* object = dynamic_cast<engine::Object*>(panel); object && container) {
            // Injection comes before Initialize, so a panel can use its dependencies there. Panels
            // are handled one at a time, so Initialize can count only on this panel and those
            // before it being registered.
            container->BuildUp(object->GetType(), *object);
            container->RegisterTypeProvider(object->GetType(),
                                            std::make_shared<RegisteredPanelProvider>(object));
            // Remembered so that OnDestroy unregisters exactly the types added here.
            _RegisteredTypes.push_back(&object->GetType());
        }
        // Outside the check above: without a container a panel is still listed and initialised.
        _RegisteredPanels.push_back(panel);
        if (auto* initializible = dynamic_cast<IInitializible*>(panel)) initializible->Initialize();
    }
    if (_PanelManager) {
        // The handlers capture this, so their subscriptions are kept for Unload to remove.
        transitionStarted_ = _PanelManager->OnPanelTransitionStarted.Add([this](const std::string& name) {
            if (_SignalBus) _SignalBus->FireSignal(std::make_shared<PanelTransitionStartedSignal>(name));
        });
        transitionComplete_ = _PanelManager->OnPanelTransitionComplete.Add([this](const std::string& name) {
            if (_SignalBus) _SignalBus->FireSignal(std::make_shared<PanelTransitionCompleteSignal>(name));
        });
    }
}

void UIManager::Unload() {
    if (!_PanelManager) return;
    _PanelManager->OnPanelTransitionStarted.Remove(transitionStarted_);
    _PanelManager->OnPanelTransitionComplete.Remove(transitionComplete_);
}

void UIManager::OnDestroy() {
    // Done before the container check, so the subscriptions go even when no container is left.
    Unload();
    auto container = GlobalContainer();
    if (!container) return;
    for (const rt::Type* type : _RegisteredTypes) container->Unregister(*type);
    _RegisteredTypes.clear();
}

void UIManager::SetCurrentPanel(const std::string& newPanelName, const std::string& requiredPanelName,
                                std::function<void(float)> customAction) {
    if (_PanelManager)
        _PanelManager->SetCurrentPanel(newPanelName, requiredPanelName, std::move(customAction));
}

void UIManager::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_MainCamera);
    remap(_Canvas);
    remap(canvasScaler_);
    remap(_PanelManager);
}

}  // namespace fox::ui::canvasmanager

FOX_TYPE(fox::ui::canvasmanager::UIManager)
