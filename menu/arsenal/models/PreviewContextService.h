#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/input/InputSignals.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/Transform.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::menu {

// The turntable the menu's model previews share: a horizontal drag spins the point, the spin decays
// and the point turns back to its default angle a few seconds after the finger lifts; in some states
// the spin is clamped to a sector; on request it turns quickly to a target angle while the camera is
// sent to look at a point of the model. The point comes from the subclass.
class PreviewContextServiceBase : public core::MenuContextService {
    FOX_CLASS(PreviewContextServiceBase, "MainMenu.Preview.PreviewContextService", core::MenuContextService)
    FOX_DEPENDENCIES(PreviewContextServiceBase, FOX_PROTECTED_DEPENDENCY(UiService),
                     FOX_PROTECTED_DEPENDENCY(ClientData), FOX_PROTECTED_DEPENDENCY(_EventProvider),
                     FOX_PROTECTED_DEPENDENCY(ResourceLoaderService),
                     FOX_PROTECTED_DEPENDENCY(CoroutineExecutor), FOX_PROTECTED_DEPENDENCY(_SettingsService))

public:
    static constexpr float _RotationDeltaThreshold = 0.01f;

    ~PreviewContextServiceBase() override;

    void Load() override;
    void Unload() override;

    // The UI state types in which the turntable responds, and those in which its spin is clamped.
    virtual std::vector<const rt::Type*> PreviewedStates() const = 0;
    virtual std::vector<const rt::Type*> RotationClampStates() const = 0;

    // Called when the yaw has changed by at least the threshold; nothing until a subclass sets it.
    std::function<void()> OnRotated;

    virtual void Update();

    // Turns the turntable back (to the upgrade angle for an upgrade view point, else to the default
    // angle: quickly when `immediately`, else after the delay and smoothly) and, given a view point,
    // sends the camera to where it will stand.
    void RefreshPreviewPoint(bool immediately, bool isUpgrade,
                             const std::optional<CameraPosition>& viewPoint);
    // Runs the action with the turntable at its default angle, then puts the current angle back.
    void SetActionOnDefaultRotation(const std::function<void()>& action);
    bool IsCanRotate() const;

    float CurrentRotation() const { return _CurrentRotation; }
    float DefaultRotation() const { return _DefaultRotation; }
    float Force() const { return _Force; }
    bool FastRefreshActive() const { return _FastRefreshActive; }
    bool RefreshRunning() const { return _RefreshCoroutine.running(); }
    const ArsenalPreviewSettings& Settings() const { return *_Settings; }

protected:
    virtual engine::Transform* PointTransform() const = 0;
    virtual void SetupSignalBus() = 0;
    virtual void SetupCallbacks() = 0;

    bool InStates(const std::vector<const rt::Type*>& states) const;
    template <class TState>
    bool IsCurrentStateExactly() const {
        auto state = UiService ? UiService->CurrentState() : nullptr;
        return state && &state->GetType() == &rt::TypeOf<TState>();
    }
    // A state callback that does nothing once the service has gone or unloaded.
    template <class TState>
    void OnState(ui::CallbackType type, const std::function<void()>& action) {
        if (!UiService) return;
        UiService->AddCallbackToState<TState>(type, [alive = std::weak_ptr<int>(_Alive), action] {
            if (!alive.expired()) action();
        });
    }
    // Wraps a callback of something that may answer after this service has unloaded.
    template <class... Args, class F>
    std::function<void(Args...)> WhileAlive(F action) const {
        return [alive = std::weak_ptr<int>(_Alive), action = std::move(action)](Args... args) {
            if (!alive.expired()) action(args...);
        };
    }
    bool UpgradeSelected() const;

    std::shared_ptr<ui::MainMenuUiPanelsService> UiService;
    std::shared_ptr<matchnet::ClientContextDataGroup> ClientData;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::IResourceLoaderService> ResourceLoaderService;
    std::shared_ptr<core::ICoroutineExecutor> CoroutineExecutor;
    std::shared_ptr<core::SettingsGameService> _SettingsService;

    float _CurrentRotation = 0;
    float _PreviousRotation = 0;
    float _Force = 0;
    float _DefaultRotation = 0;
    engine::CoroutineHandle _RefreshCoroutine;
    std::shared_ptr<ArsenalPreviewSettings> _Settings;
    float _XDelta = 0;
    bool _HasTouch = false;
    bool _FastRefreshActive = false;
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);

private:
    void Clamp();
    void WriteRotation();
    void SetTurntable(float angle);
    void StopRefresh();
    void StartRefresh(engine::Coroutine routine);
    void SendCamera(const CameraPosition& viewPoint, float target);
    float NormalizedAngle(float target) const;
    engine::Coroutine FastRefresh(float target);
    engine::Coroutine SmoothRefresh();

    rt::ScopedSubscription _UpdateLink;
};

// The turntable over a preview point of the menu scene, which the menu container injects.
template <class TPoint>
class PreviewContextService : public PreviewContextServiceBase {
    FOX_INLINE_CLASS(PreviewContextService, TypeName(), PreviewContextServiceBase)
    FOX_DEPENDENCIES(PreviewContextService, FOX_PROTECTED_DEPENDENCY(Host))

public:
    void Load() override {
        // Held as a handle: the scene owns the point and may end it first.
        if (Host) _Point = engine::Ref<TPoint>(Host.get());
        Host = nullptr;
        PreviewContextServiceBase::Load();
    }

    TPoint* Point() const { return _Point.get(); }

protected:
    engine::Transform* PointTransform() const override {
        TPoint* point = _Point.get();
        return point ? point->transform() : nullptr;
    }

    std::shared_ptr<TPoint> Host;
    engine::Ref<TPoint> _Point;

private:
    static const char* TypeName() {
        static const std::string name =
            "MainMenu.Preview.PreviewContextService`1[" + rt::TypeOf<TPoint>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::menu
