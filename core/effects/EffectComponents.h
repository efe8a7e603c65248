#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/effects/ParticleEffect.h"
#include "core/effects/VisualEffect.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::engine {
class Camera;
}

namespace fox::core {

// Runs `step` with the fraction of `lifetime` passed, once a frame, and a last time with 1.
engine::Coroutine RunEffectLifetimeLoop(float lifetime, std::function<void(float)> step);

// An effect that follows a target's world placement every frame while attached.
class AttachedEffect : public VisualEffect {
    FOX_CLASS(AttachedEffect, "Tools.VisualEffects.AttachedEffect", VisualEffect)

public:
    void Attach(engine::GameObject* target);
    void Detach();
    bool attached() const { return _Attached; }

    engine::Ref<engine::GameObject> AttachTarget;

protected:
    virtual void UpdatePosition();
    void Update() override { UpdatePosition(); }
    // The followed target's position, or the effect's own without one.
    engine::Vector3 AttachPosition() const;

    bool _Attached = false;
};

// A line from the attach target to a point, its width and two colours animated over `LifeTime`
// seconds on a private copy of the line's material.
class LineRendererEffect : public AttachedEffect {
    FOX_CLASS(LineRendererEffect, "Tools.VisualEffects.LineRendererEffect", AttachedEffect)

public:
    void SetTarget(const engine::Vector3& point) { _Target = point; }
    void Stop() override;
    const std::shared_ptr<engine::Material>& material() const { return _Material; }

    engine::AnimationCurve _WidthCurve;
    engine::AnimationCurve _ColorCurve;
    engine::AnimationCurve _ColorCurve2;
    engine::Color _StartColor;
    engine::Color _EndColor;
    engine::Color _StartColor2;
    engine::Color _EndColor2;
    float LifeTime = 5.0f;

protected:
    void Awake() override;
    engine::Coroutine PlayTask() override;

private:
    engine::Ref<engine::LineRenderer> _LineRenderer;
    std::shared_ptr<engine::Material> _Material;
    engine::Vector3 _Target;
    engine::Vector3 _PositionsCache[2];
};

// A beam from the attach target to a point, with the particle systems of its hierarchy, until stopped.
class LaserBeamEffect : public AttachedEffect {
    FOX_CLASS(LaserBeamEffect, "Tools.VisualEffects.LaserBeamEffect", AttachedEffect)

public:
    void SetTarget(const engine::Vector3& point) { _Target = point; }
    void Play() override;
    void Stop() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_BeamEnd); }

    // The object kept at the beam's far end.
    engine::Ref<engine::GameObject> _BeamEnd;

protected:
    void Awake() override;
    engine::Coroutine PlayTask() override;

private:
    engine::Vector3 _PositionsCache[2];
    std::vector<engine::Ref<engine::ParticleSystem>> _ParticleSystems;
    engine::Ref<engine::LineRenderer> _LineRenderer;
    engine::Vector3 _Target;
};

// The trails of its hierarchy behind a followed target; they emit while attached and the effect
// ends the longest trail time after it is detached.
class TrailEffect : public VisualEffect {
    FOX_CLASS(TrailEffect, "Tools.VisualEffects.TrailEffect", VisualEffect)

public:
    void Attach(engine::GameObject* target);
    void Detach() { _Attached = false; }
    float lifetime() const { return _Lifetime; }

protected:
    void Awake() override;
    void Update() override;
    engine::Coroutine PlayTask() override;

private:
    void FollowTarget();

    std::vector<engine::Ref<engine::TrailRenderer>> _Trails;
    engine::Ref<engine::GameObject> _Target;
    bool _Attached = false;
    float _Lifetime = 0.0f;
};

// A particle effect parented to a target; it returns under the effects host when it completes.
class AttachedParticleEffect : public ParticleEffect {
    FOX_CLASS(AttachedParticleEffect, "Tools.VisualEffects.AttachedParticleEffect", ParticleEffect)

public:
    engine::GameObject* Target() const { return _Target.get(); }
    void SetTarget(engine::GameObject* target, bool resetPosAndRot);

protected:
    void OnParticleEffectComplete() override;

private:
    engine::Ref<engine::GameObject> _Target;
};

// A shot's pellet cone, shaped to the weapon's spread and range.
class ShotgunShotEffect : public AttachedParticleEffect {
    FOX_CLASS(ShotgunShotEffect, "Tools.VisualEffects.ShotgunShotEffect", AttachedParticleEffect)

public:
    void Setup(float spreadAngle, float spreadYScale, float maxRange);
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_ConeBulletsEffect); }

    // The pellets' system; the main particle system when unset.
    engine::Ref<engine::ParticleSystem> _ConeBulletsEffect;
};

// A particle effect whose object moves, every physics step, at a velocity its function gives for the
// time since it started.
class InheritedVelocityEffect : public ParticleEffect {
    FOX_CLASS(InheritedVelocityEffect, "InheritedVelocityEffect", ParticleEffect)

public:
    using VelocityFunc = std::function<engine::Vector3(float, const engine::Vector3&)>;

    VelocityFunc VelocityTimeFunc;
    const engine::Vector3& StartVelocity() const { return _StartVelocity; }
    void set_StartVelocity(const engine::Vector3& velocity) { _StartVelocity = velocity; }

protected:
    void OnParticleEffectStarted() override;
    void OnParticleEffectComplete() override;
    void FixedUpdate() override;

private:
    engine::Vector3 _StartVelocity;
    float _Timer = 0.0f;
};

class IPlayableVFX {
public:
    virtual ~IPlayableVFX() = default;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// An animation driven by the fraction of its lifetime passed; it plays when enabled unless told not to.
class VFXAnimation : public engine::MonoBehaviour, public IPlayableVFX {
    FOX_CLASS(VFXAnimation, "Tools.VisualEffects.VFXAnimation", engine::MonoBehaviour)

public:
    bool IsPlaying() const override { return _IsPlaying; }
    void Play() override;
    // Ends the running animation where it is; IsPlaying keeps its value.
    void Stop() override { StopAllCoroutines(); }

    bool PlayOnAwake = true;
    float Lifetime = 1.0f;

protected:
    void OnEnable() override;
    virtual engine::Coroutine AnimateTask();
    virtual void SetAnimationFraction(float fraction) = 0;

    float _Lifetime = 0.0f;

private:
    bool _IsPlaying = false;
};

// Plays a VFXAnimation and ends with it.
class VFXAnimationEffect : public VisualEffect {
    FOX_CLASS(VFXAnimationEffect, "Tools.VisualEffects.VFXAnimationEffect", VisualEffect)

public:
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Target); }

    engine::Ref<VFXAnimation> Target;

protected:
    engine::Coroutine PlayTask() override;
};

// A flow-map sprite sheet: the frame ("_Fraction") and warp ("_WarpScale") over the lifetime, on a
// private copy of the renderer's material.
class FlowSpritesheetAnimation : public VFXAnimation {
    FOX_CLASS(FlowSpritesheetAnimation, "Tools.VisualEffects.FlowSpritesheetAnimation", VFXAnimation)

public:
    const std::shared_ptr<engine::Material>& material() const { return _Material; }

    engine::AnimationCurve FractionOverLifetime;
    engine::AnimationCurve WarpScaleOverFraction;

protected:
    void Awake() override;
    void SetAnimationFraction(float fraction) override;

private:
    std::shared_ptr<engine::Material> _Material;
    int _FractionFieldID = 0;
    int _WarpScaleFieldID = 0;
};

// Scales its object from one scale to another over its lifetime, every time it is enabled.
class ScaleOverLifetimeAnimation : public engine::MonoBehaviour {
    FOX_CLASS(ScaleOverLifetimeAnimation, "Tools.VisualEffects.ScaleOverLifetimeAnimation",
              engine::MonoBehaviour)

public:
    float Lifetime = 1.0f;
    engine::Vector3 StartScale{1, 1, 1};
    engine::Vector3 EndScale{1, 1, 1};
    engine::AnimationCurve ScaleOverLifetime;

protected:
    void OnEnable() override;
};

// Fades and narrows its object's trail over a random lifetime each time it is enabled: the source
// gradient's keys tinted by a colour over the lifetime, written into keys allocated once.
class TrailLifetimeAnimation : public engine::MonoBehaviour {
    FOX_CLASS(TrailLifetimeAnimation, "Tools.VisualEffects.TrailLifetimeAnimation", engine::MonoBehaviour)

public:
    float MinLifetime = 1.0f;
    float MaxLifetime = 1.0f;
    engine::AnimationCurve WidthOverLifetime;
    engine::Gradient ColorOverLifetime;
    float lifetime() const { return _Lifetime; }

protected:
    void Awake() override;
    void OnEnable() override;
    virtual engine::Color PostProcessColor(const engine::Color& color) { return color; }
    virtual float PostProcessAlpha(float alpha) { return alpha; }

private:
    void ApplyLifetimeFraction(float fraction);

    float _Lifetime = 0.0f;
    engine::Ref<engine::TrailRenderer> _Trail;
    engine::Gradient _SourceGradient;
    engine::Gradient _ResultGradient;
    std::vector<engine::GradientColorKey> _GradientColorKeys;
    std::vector<engine::GradientAlphaKey> _GradientAlphaKeys;
};

// A smoke trail: its green channel carries a random texture offset per trail.
class SmokeTrailAnimation : public TrailLifetimeAnimation {
    FOX_CLASS(SmokeTrailAnimation, "Tools.VisualEffects.SmokeTrailAnimation", TrailLifetimeAnimation)

public:
    float uvOffset() const { return _UVOffset; }

protected:
    void OnEnable() override;
    engine::Color PostProcessColor(const engine::Color& color) override;

private:
    float _UVOffset = 0.0f;
};

// Gives its object's trail a random sorting order from MinOrder to MaxOrder, both included.
class TrailRandomOrder : public engine::MonoBehaviour {
    FOX_CLASS(TrailRandomOrder, "Tools.VisualEffects.TrailRandomOrder", engine::MonoBehaviour)

public:
    int MinOrder = 0;
    int MaxOrder = 0;

protected:
    void Awake() override;
};

// Turns its object to face the rendering camera, then by its own rotation about the facing axis.
class BillboardController : public engine::MonoBehaviour {
    FOX_CLASS(BillboardController, "Tools.VisualEffects.BillboardController", engine::MonoBehaviour)

public:
    float Rotation() const { return _Rotation; }
    void set_Rotation(float degrees);
    // Before `camera` draws the object (none: no camera is rendering, the object stays).
    void OnWillRenderObject(const engine::Camera* camera);
    // After the draw: outside play (a preview) the rotation from before is put back.
    void OnRenderObject();

protected:
    void Start() override { RecomputeOffset(); }

private:
    void RecomputeOffset();

    float _Rotation = 0.0f;
    engine::Quaternion _OffsetQuaternion = engine::Quaternion::identity;
    engine::Quaternion _CurrentRotation = engine::Quaternion::identity;
};

}  // namespace fox::core
