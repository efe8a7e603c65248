#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/UiEffectAnimatableView.h"

// The steps every prefab builder takes: named children and panels on their own canvas.
namespace fox::content::prefabs {

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.transform());
}

template <class T>
T* Child(engine::GameObject& parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}

// A panel on its own canvas, named after its type and known to the container.
template <class TPanel>
TPanel* AddPanel(engine::GameObject& root, core::PanelsContainer& container) {
    engine::GameObject* object = Child(root, rt::TypeOf<TPanel>().Name());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    auto* panel = object->AddComponent<TPanel>();
    panel->OnValidate();
    container.AddView(panel);
    return panel;
}

// The animator of an interface effect (UiEffectAnimatableView::StandardController).
inline engine::Animator* EffectAnimator(engine::GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(ui::UiEffectAnimatableView::StandardController());
    return animator;
}

}  // namespace fox::content::prefabs
