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

// The animator of an interface effect: "EffectOn" holds the effect in its "On" state, whose
// OffUiEffectActionBehaviour runs the effect's end action as the state is left; "TriggerEffectOn"
// plays it once.
inline engine::Animator* EffectAnimator(engine::GameObject& object) {
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        using engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "UiEffect";
        c->parameters = {
            {ui::UiEffectAnimatableView::EffectOnParameter, engine::AnimatorControllerParameterType::Bool},
            {ui::UiEffectAnimatableView::TriggerEffectOnParameter,
             engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer{
            "Base Layer",
            1,
            false,
            {{"Off"}, {"On", nullptr, 1, {std::make_shared<ui::OffUiEffectActionBehaviour>()}}, {"Once"}},
            "Off",
            {}};
        layer.transitions = {
            {"Off", "On", {{AnimatorConditionMode::If, ui::UiEffectAnimatableView::EffectOnParameter}}},
            {"On", "Off", {{AnimatorConditionMode::IfNot, ui::UiEffectAnimatableView::EffectOnParameter}}},
            {"Off",
             "Once",
             {{AnimatorConditionMode::If, ui::UiEffectAnimatableView::TriggerEffectOnParameter}}},
            {"Once", "Off", {}, true, 1}};
        c->layers = {std::move(layer)};
        return c;
    }();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

}  // namespace fox::content::prefabs
