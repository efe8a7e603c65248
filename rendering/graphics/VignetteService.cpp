/*
 * Points the post-process controller of the scene's second camera at a vignette target for the
 * current interface state. Load finds the controller, applies the default target and hooks Select
 * to entering the end-of-battle states; from then on the interface service drives the changes.
 */
#include "rendering/graphics/VignetteService.h"

#include "battle/cameras/CameraRigs.h"
#include "battle/common/interactables/SceneObjectLookup.h"
#include "battle/common/ui/GameUiStates.h"

namespace fox::rendering {

namespace {

template <class TState>
void SelectOnEnter(battle::GameUiService& ui, const std::shared_ptr<bool>& alive, VignetteService& service,
                   void (VignetteService::*select)(const char*), const char* name) {
    // The callback holds the flag weakly and reads it before touching the service: it does nothing
    // once Unload has cleared the flag, or once the service that owns the flag is gone.
    ui.AddCallbackToState<TState>(ui::CallbackType::OnEnter,
                                  [alive = std::weak_ptr<bool>(alive), &service, select, name] {
                                      if (auto flag = alive.lock(); flag && *flag) (service.*select)(name);
                                  });
}

}  // namespace

void VignetteService::Load() {
    if (auto rig = battle::FromBattle<battle::cameras::SceneCameraMonoData>())
        if (auto* second = rig->SecondCameraData.get())
            for (const auto& controller : second->PostProcessControllers())
                if (auto* game = dynamic_cast<ui::FGGamePostProcessController*>(controller.get())) {
                    _Controller = engine::Ref<ui::FGGamePostProcessController>(game);
                    break;
                }
    // Comes before the interface check, so that the default target applies even without that
    // service.
    Select(DefaultState);
    if (!_GameUiService) return;
    auto& ui = *_GameUiService;
    SelectOnEnter<battle::MvpShowGameState>(ui, _Alive, *this, &VignetteService::Select, "MvpShowGameState");
    SelectOnEnter<battle::WinLoseState>(ui, _Alive, *this, &VignetteService::Select, "WinLoseState");
    SelectOnEnter<battle::TeamResultsState>(ui, _Alive, *this, &VignetteService::Select, "TeamResultsState");
    SelectOnEnter<battle::RewardingState>(ui, _Alive, *this, &VignetteService::Select, "RewardingState");
}

void VignetteService::Select(const char* state) {
    // When Load found no controller, a selection does nothing.
    if (auto* controller = _Controller.get()) controller->SetVignetteForState(state);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::VignetteService)
