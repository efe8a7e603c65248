/*
 * Passes the menu's current state to the vignette controller found on the menu camera's data. Load
 * selects the plain menu state first, then lets the offer panel's enter and exit callbacks switch
 * it.
 */
#include "rendering/graphics/MenuVignetteService.h"

#include "menu/scene/MenuCameraMonoData.h"

namespace fox::rendering {

void MenuVignetteService::Load() {
    if (_Container && _Container->IsRegistred<menu::MenuCameraMonoData>())
        if (auto data = _Container->Resolve<menu::MenuCameraMonoData>())
            _Controller = data->PostProcessController;
    // The container holds this service: keeping it past the look-up would keep both alive for good.
    _Container.reset();
    Select(MenuState);
    if (!_UiService) return;
    // Unload clears the flag and destruction expires the weak pointer; in both cases the callback
    // returns before touching `this`.
    auto guarded = [this, alive = std::weak_ptr<bool>(_Alive)](const char* state) {
        return [this, alive, state] {
            if (auto flag = alive.lock(); flag && *flag) Select(state);
        };
    };
    _UiService->AddCallbackToState<ui::OfferState>(ui::CallbackType::OnEnter, guarded(OfferStateName));
    _UiService->AddCallbackToState<ui::OfferState>(ui::CallbackType::OnExit, guarded(MenuState));
}

void MenuVignetteService::Select(const char* state) {
    // Without a controller a state change does nothing.
    if (auto* controller = _Controller.get()) controller->SetVignetteForState(state);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::MenuVignetteService)
