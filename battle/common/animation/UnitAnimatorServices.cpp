/*
 * Reads weapon-family clip overrides from JSON and applies the family that matches a weapon's
 * model to a view's animator. ReadJson builds one controller for each family, GetControllerBy
 * picks one by model name, and ChangeAnimator copies its clip pairs into the override controller
 * kept for that view. Controller names tie the steps together, since they tell whether a family is
 * already in place.
 */
#include "battle/common/animation/UnitAnimatorServices.h"

#include "battle/common/weapons/WeaponViews.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::battle {
namespace {

// An asset names the clips it replaces as the unit's controller names them: the override controller
// holds a stand-in of each, which the override applied to a unit's animator matches by name.
std::shared_ptr<engine::AnimatorOverrideController> ReadController(const nlohmann::json& data) {
    auto named = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer{"Clips", 1, false, {}};
    std::vector<engine::AnimatorOverrideController::ClipPair> pairs;
    for (const auto& [original, replacement] : data.at("Clips").items()) {
        auto standIn = std::make_shared<engine::AnimationClip>(original);
        layer.states.emplace_back(original, standIn);
        pairs.emplace_back(standIn,
                           std::make_shared<engine::AnimationClip>(replacement.at("name").get<std::string>(),
                                                                   replacement.at("length").get<float>()));
    }
    named->layers.push_back(std::move(layer));
    auto controller = std::make_shared<engine::AnimatorOverrideController>(named);
    controller->ApplyOverrides(pairs);
    // ChangeAnimator compares this name to skip a family already applied, so two families need
    // different names.
    controller->name = data.at("name").get<std::string>();
    return controller;
}

}  // namespace

void BaseUnitAnimatorSettings::ReadJson(const nlohmann::json& data) {
    // The list is built aside, so a missing key or a wrong type throws before the old entries are
    // touched; a second read replaces them.
    std::vector<Container> animators;
    for (const auto& entry : data.at("_Animators"))
        animators.push_back({entry.at("Group").get<std::string>(), ReadController(entry.at("Controller"))});
    _Animators = std::move(animators);
}

std::shared_ptr<engine::AnimatorOverrideController> BaseUnitAnimatorSettings::GetControllerBy(
    const std::string& name) const {
    // An empty group would be found in every name, so it is skipped. The match is case-sensitive
    // and follows list order: for "rifle_sniper_01", a group "rifle" listed before "sniper" wins.
    for (const Container& c : _Animators)
        if (!c.Group.empty() && name.find(c.Group) != std::string::npos) return c.Controller;
    return nullptr;
}

void UnitAnimatorOverrides::ChangeAnimator(core::View* unitView,
                                           const matchnet::protocol::WeaponConstructData& weapon,
                                           const BaseUnitAnimatorSettings* settings) {
    if (!unitView || !settings) return;
    const auto* views = dynamic_cast<const weapons::WeaponViewsContainer*>(weapon.ViewContainer.get());
    core::ViewsContainer* model = views ? views->Views.get() : nullptr;
    if (!model || !model->gameObject()) return;
    const auto chosen = settings->GetControllerBy(model->gameObject()->name());
    // With no matching family the animator keeps the clips it has.
    if (!chosen) return;
    auto* animator = unitView->GetComponent<engine::Animator>();
    if (!animator) return;
    // The lookup inserts an empty entry for a new view, so it comes after the animator check; a
    // view without an animator is not counted.
    auto& stored = _AnimatorOverrideControllers[unitView];
    if (!stored) {
        // The wrapper is made once over the controller in place; later swaps change it without
        // wrapping it again.
        stored = std::make_shared<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
        animator->set_runtimeAnimatorController(stored);
    }
    // The family already in place is not applied again.
    if (stored->name == chosen->name) return;
    clipOverrides =
        std::make_shared<AnimationClipOverrides>(static_cast<std::size_t>(stored->overridesCount()));
    chosen->GetOverrides(clipOverrides->Pairs);
    stored->ApplyOverrides(clipOverrides->Pairs);
    // The name is taken over only after the clips are applied, which lets the next call for this
    // family return early.
    stored->name = chosen->name;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::BaseUnitAnimatorSettings)

FOX_TYPE(fox::battle::FirstPersonAnimatorService)
FOX_TYPE(fox::battle::FirstPersonAnimatorSettings)
FOX_TYPE(fox::battle::FpsCameraAnimatorService)
FOX_TYPE(fox::battle::FpsCameraAnimatorSettings)
FOX_TYPE(fox::battle::MenuUnitAnimatorService)
FOX_TYPE(fox::battle::PreviewUnitAnimatorSettings)
FOX_TYPE(fox::battle::ThirdPersonAnimatorService)
FOX_TYPE(fox::battle::ThirdPersonAnimatorSettings)
