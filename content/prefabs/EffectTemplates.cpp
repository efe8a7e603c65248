/*
 * Hands the resource store one builder per effect, each a recipe that fills a root object under
 * "Prefabs/Effects/". A shared wrapper puts the cache count on the root and then runs the effect's
 * own lambda, which hangs children, renderers and particle systems below it. The component that
 * plays the effect sits on the root and, where it needs a part, gets a reference to it after that
 * part is made. Trails take a longer path: a fading trail child is made first, then animated.
 */
#include "content/prefabs/EffectTemplates.h"

#include <memory>
#include <string>

#include "core/effects/EffectComponents.h"
#include "core/pools/InitialCacheCount.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"

namespace fox::content {

namespace {

// The lambda copies `count` and `build`, so it stays usable after this call has returned and its
// arguments are gone.
template <class Build>
void EffectComponentTemplate(engine::ResourceStore& resources, const std::string& name, int count,
                             Build build) {
    resources.RegisterPrefab("Prefabs/Effects/" + name, [count, build](engine::GameObject& root) {
        // Added before `build` runs, so the count is already on the root whatever the builder
        // does.
        root.AddComponent<core::InitialCacheCount>()->Count = count;
        build(root);
    });
}

// Makes a new material at each call, so two built effects are never handed the same instance.
// "Beam", for example, gives "Effects/Beam".
std::shared_ptr<engine::Material> EffectMaterial(const char* shader) {
    return std::make_shared<engine::Material>(std::string("Effects/") + shader);
}

// A trail that thins to nothing and fades from white to clear.
engine::TrailRenderer* FadingTrail(engine::GameObject& root, float time) {
    auto* trail =
        engine::GameObject::Create("Trail", root.transform())->AddComponent<engine::TrailRenderer>();
    trail->set_time(time);
    trail->set_sharedMaterials({EffectMaterial("Trail")});
    // The first list holds colour keys and the second alpha keys, each a value with its time:
    // white from 0 to 1, while alpha goes from 1 to 0.
    trail->set_colorGradient(engine::Gradient({{engine::Color::white, 0.0f}, {engine::Color::white, 1.0f}},
                                              {{1.0f, 0.0f}, {0.0f, 1.0f}}));
    return trail;
}

// Works on the trail's own object, not on the effect's root. `Animation` can be any component with
// these two lifetime bounds, a width curve and a colour gradient; a type lacking one of them does
// not compile.
template <class Animation>
void AnimateTrail(engine::TrailRenderer& trail, float minLifetime, float maxLifetime) {
    auto* animation = trail.gameObject()->AddComponent<Animation>();
    animation->MinLifetime = minLifetime;
    animation->MaxLifetime = maxLifetime;
    // The arguments are start time, start value, end time and end value, so the width factor falls
    // from 1 to 0; this is what thins the trail.
    animation->WidthOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
    animation->ColorOverLifetime =
        engine::Gradient({{engine::Color::white, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    auto* order = trail.gameObject()->AddComponent<core::TrailRandomOrder>();
    order->MinOrder = 0;
    order->MaxOrder = 3;
}

}  // namespace

void RegisterEffectComponentTemplates(engine::ResourceStore& resources) {
    EffectComponentTemplate(resources, "ShotgunShotVFX", 2, [](engine::GameObject& root) {
        auto* cone =
            engine::GameObject::Create("Pellets", root.transform())->AddComponent<engine::ParticleSystem>();
        cone->set_startSpeed(80.0f, 120.0f);
        cone->set_startLifetime(0.3f);
        // The effect on the root refers to the child's particle system, so "Pellets" has to be
        // made first.
        root.AddComponent<core::ShotgunShotEffect>()->_ConeBulletsEffect =
            engine::Ref<engine::ParticleSystem>(cone);
    });
    EffectComponentTemplate(resources, "LaserBeamVFX", 1, [](engine::GameObject& root) {
        root.AddComponent<engine::LineRenderer>()->set_sharedMaterials({EffectMaterial("Beam")});
        auto* end = engine::GameObject::Create("BeamEnd", root.transform());
        end->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.2f);
        root.AddComponent<core::LaserBeamEffect>()->_BeamEnd = engine::Ref<engine::GameObject>(end);
    });
    EffectComponentTemplate(resources, "HitLineVFX", 2, [](engine::GameObject& root) {
        root.AddComponent<engine::LineRenderer>()->set_sharedMaterials({EffectMaterial("Line")});
        auto* line = root.AddComponent<core::LineRendererEffect>();
        line->LifeTime = 0.25f;
        line->_WidthCurve = engine::AnimationCurve::Linear(0, 0.05f, 1, 0);
        // Both curves of the pair get the same ramp from 0 to 1, and the colours below are paired
        // likewise, from white to clear.
        line->_ColorCurve = line->_ColorCurve2 = engine::AnimationCurve::Linear(0, 0, 1, 1);
        line->_StartColor = line->_StartColor2 = engine::Color::white;
        line->_EndColor = line->_EndColor2 = engine::Color::clear;
    });
    EffectComponentTemplate(resources, "BulletTrailVFX", 2, [](engine::GameObject& root) {
        // The trail's time and its longest lifetime are both 0.3 here, and both 1.5 for the smoke
        // trail.
        AnimateTrail<core::TrailLifetimeAnimation>(*FadingTrail(root, 0.3f), 0.2f, 0.3f);
        root.AddComponent<core::TrailEffect>();
    });
    EffectComponentTemplate(resources, "SmokeTrailVFX", 1, [](engine::GameObject& root) {
        AnimateTrail<core::SmokeTrailAnimation>(*FadingTrail(root, 1.5f), 1.0f, 1.5f);
        root.AddComponent<core::TrailEffect>();
    });
    EffectComponentTemplate(resources, "FlowImpactVFX", 1, [](engine::GameObject& root) {
        auto* sprite = engine::GameObject::Create("Sprite", root.transform());
        sprite->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(
            {EffectMaterial("FlowSpritesheet")});
        sprite->AddComponent<core::BillboardController>();
        auto* flow = sprite->AddComponent<core::FlowSpritesheetAnimation>();
        // The animation is not set to start by itself; the root's VFXAnimationEffect holds it as
        // its Target.
        flow->PlayOnAwake = false;
        flow->Lifetime = 0.5f;
        flow->FractionOverLifetime = engine::AnimationCurve::Linear(0, 0, 1, 1);
        flow->WarpScaleOverFraction = engine::AnimationCurve::Linear(0, 1, 1, 0);
        auto* scale = sprite->AddComponent<core::ScaleOverLifetimeAnimation>();
        // Equal to the sheet's lifetime above; changing only one would make the growth and the
        // sheet differ in length.
        scale->Lifetime = 0.5f;
        scale->StartScale = {0.5f, 0.5f, 0.5f};
        scale->ScaleOverLifetime = engine::AnimationCurve::Linear(0, 0, 1, 1);
        root.AddComponent<core::VFXAnimationEffect>()->Target = engine::Ref<core::VFXAnimation>(flow);
    });
    EffectComponentTemplate(resources, "SmokePuffVFX", 1, [](engine::GameObject& root) {
        engine::GameObject::Create("Particles", root.transform())
            ->AddComponent<engine::ParticleSystem>()
            ->set_startLifetime(1.0f);
        root.AddComponent<core::InheritedVelocityEffect>();
    });
}

}  // namespace fox::content
