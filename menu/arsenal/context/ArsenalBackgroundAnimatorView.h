#pragma once

#include <memory>
#include <string_view>

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "core/signals/SignalBus.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::menu {

// The arsenal's animated background: shows and hides by its animator's triggers, and for one second
// after each asks the interface background to redraw every frame.
class ArsenalBackgroundAnimatorView final : public core::SceneGameObject<core::MenuContainer> {
    FOX_CLASS(ArsenalBackgroundAnimatorView, "MainMenu.Arsenal.ArsenalBackgroundAnimatorView",
              core::SceneGameObject<core::MenuContainer>)
    FOX_DEPENDENCIES(ArsenalBackgroundAnimatorView, FOX_DEPENDENCY(_SignalBus))
public:
    static constexpr std::string_view ShowTrigger = "Show";
    static constexpr std::string_view HideTrigger = "Hide";

    engine::Ref<engine::Animator> _Animator;

    void Awake() override;
    void Show();
    void Hide();
    bool IsUpdating() const { return _UpdateRoutine.running(); }

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Animator); }

private:
    void Play(std::string_view trigger);
    void RestartBlurUpdate();
    engine::Coroutine UpdateBlur();

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::CoroutineHandle _UpdateRoutine;
};

}  // namespace fox::menu
