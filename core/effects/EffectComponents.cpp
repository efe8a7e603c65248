/*
 * Runs visual effects frame by frame: Awake caches renderers and private materials, Attach or
 * SetTarget says where the effect belongs, and a PlayTask coroutine then updates it once a frame.
 * Line, beam and attached particle effects go back under the shared effects host when they stop or
 * complete, while trail and animation effects end by deactivating their own object. The lifetime
 * animations share RunEffectLifetimeLoop, which turns elapsed time into a fraction that each one
 * feeds to its curves. Scene objects are held through Ref and tested before use, since the engine
 * may destroy them while an effect is still running.
 */
#include "core/effects/EffectComponents.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::core {

namespace {

// Puts a finished effect back under the host, so an idle instance is not left on a weapon or a unit.
void ReturnEffectToHost(engine::Component& effect) {
    effect.transform()->SetParent(VisualEffect::EffectsHost()->transform(), false);
}

// Copies world position and rotation but not scale, so an effect keeps its own size on a scaled
// target.
void CopyEffectPlacement(engine::Transform& to, const engine::Transform& from) {
    to.set_position(from.position());
    to.set_rotation(from.rotation());
}

// The renderer's shared material copied for it alone; null without a renderer.
std::shared_ptr<engine::Material> OwnEffectMaterial(engine::Renderer* renderer) {
    if (!renderer) return nullptr;
    std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
    auto copy = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    // The list is replaced by this one material, so writes to the copy do not show on other
    // renderers that use the shared one.
    renderer->set_sharedMaterials({copy});
    return copy;
}

}  // namespace

// The step function is taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's lambda would dangle after the first wait.
engine::Coroutine RunEffectLifetimeLoop(float lifetime, std::function<void(float)> step) {
    // The first step gets 0 at once; with a lifetime of 2 and 0.5 remaining, the step gets 0.75. A
    // lifetime of zero or less skips the loop, and with it the division, and goes straight to the
    // closing step.
    for (float remaining = lifetime; remaining > 0.0f; remaining -= engine::Time::deltaTime()) {
        step(1.0f - remaining / lifetime);
        co_await engine::NextFrame{};
    }
    // Frame times rarely add up to the lifetime exactly, so the end state is set here rather than
    // left at the last fraction below 1.
    step(1.0f);
}

void AttachedEffect::Attach(engine::GameObject* target) {
    AttachTarget = engine::Ref<engine::GameObject>(target);
    _Attached = true;
}

void AttachedEffect::Detach() {
    AttachTarget = {};
    _Attached = false;
}

void AttachedEffect::UpdatePosition() {
    // Both tests are needed: the flag stays set when the target is destroyed, and the effect then
    // rests where it last was.
    if (_Attached && AttachTarget) CopyEffectPlacement(*transform(), *AttachTarget->transform());
}

engine::Vector3 AttachedEffect::AttachPosition() const {
    return AttachTarget ? AttachTarget->transform()->position() : transform()->position();
}

void LineRendererEffect::Awake() {
    _LineRenderer = engine::Ref<engine::LineRenderer>(gameObject()->GetComponent<engine::LineRenderer>());
    _Material = OwnEffectMaterial(_LineRenderer.get());
}

engine::Coroutine LineRendererEffect::PlayTask() {
    static const int colorId = engine::Shader::PropertyToID("_Color");
    static const int color2Id = engine::Shader::PropertyToID("_Color2");
    for (float t = 0.0f; t < LifeTime; t += engine::Time::deltaTime()) {
        // Stays below 1, since the loop ends once t reaches LifeTime: at t = 2 of 5 seconds it is
        // 0.4. The curves are therefore not sampled at their very end.
        const float f = t / LifeTime;
        if (engine::LineRenderer* line = _LineRenderer.get()) {
            const float width = _WidthCurve.Evaluate(f);
            line->set_startWidth(width);
            line->set_endWidth(width);
            // The material needs no test of its own: Awake sets it together with the line, and it
            // is null only when there is no line.
            _Material->SetColor(colorId,
                                engine::Color::Lerp(_StartColor, _EndColor, _ColorCurve.Evaluate(f)));
            _Material->SetColor(color2Id,
                                engine::Color::Lerp(_StartColor2, _EndColor2, _ColorCurve2.Evaluate(f)));
            // Read again each frame, so the near end follows a moving target and the far end
            // follows later SetTarget calls.
            _PositionsCache[0] = AttachPosition();
            _PositionsCache[1] = _Target;
            line->SetPositions(_PositionsCache, 2);
        }
        co_await engine::NextFrame{};
    }
    Stop();
}

void LineRendererEffect::Stop() {
    AttachedEffect::Stop();
    ReturnEffectToHost(*this);
}

void LaserBeamEffect::Awake() {
    _LineRenderer = engine::Ref<engine::LineRenderer>(gameObject()->GetComponent<engine::LineRenderer>());
    _ParticleSystems.clear();
    // The argument includes inactive children, so systems that are switched off at this point are
    // collected too.
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        _ParticleSystems.emplace_back(system);
}

void LaserBeamEffect::Play() {
    AttachedEffect::Play();
    for (const auto& system : _ParticleSystems) {
        if (system) system->Play();
    }
}

engine::Coroutine LaserBeamEffect::PlayTask() {
    // Has no end of its own: the beam lasts until Stop is called from outside.
    for (;;) {
        _PositionsCache[0] = AttachPosition();
        _PositionsCache[1] = _Target;
        if (_LineRenderer) _LineRenderer->SetPositions(_PositionsCache, 2);
        // Set in world space each frame, so the end object stays on the point even if it is a
        // child of the moving effect.
        if (_BeamEnd) _BeamEnd->transform()->set_position(_Target);
        co_await engine::NextFrame{};
    }
}

void LaserBeamEffect::Stop() {
    AttachedEffect::Stop();
    ReturnEffectToHost(*this);
}

void TrailEffect::Awake() {
    _Trails.clear();
    _Lifetime = 0.0f;
    for (engine::TrailRenderer* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true)) {
        trail->set_emitting(false);
        trail->Clear();
        // Keeps the longest trail time, so trails of 0.3 and 0.8 seconds give 0.8; PlayTask waits
        // that long after the detach.
        _Lifetime = std::max(_Lifetime, trail->time());
        _Trails.emplace_back(trail);
    }
}

void TrailEffect::Attach(engine::GameObject* target) {
    _Target = engine::Ref<engine::GameObject>(target);
    _Attached = true;
}

void TrailEffect::FollowTarget() {
    if (_Attached && _Target) CopyEffectPlacement(*transform(), *_Target->transform());
}

void TrailEffect::Update() {
    FollowTarget();
}

engine::Coroutine TrailEffect::PlayTask() {
    // Moves to the target and lets a frame pass before clearing and emitting; otherwise the trails
    // could draw a streak from the effect's previous place.
    FollowTarget();
    co_await engine::NextFrame{};
    for (const auto& trail : _Trails) {
        if (!trail) continue;
        trail->Clear();
        trail->set_emitting(true);
    }
    const auto attached = [this] { return _Attached; };
    // Attach has to come before this check, or the wait ends at once and just the trail time is
    // left. Afterwards Detach is what ends it, as nothing else clears the flag.
    co_await engine::WaitWhile(attached);
    // Leaves the drawn trail time to fade before it is cleared.
    co_await engine::WaitForSeconds(_Lifetime);
    for (const auto& trail : _Trails) {
        if (!trail) continue;
        trail->set_emitting(false);
        trail->Clear();
    }
    gameObject()->SetActive(false);
}

void AttachedParticleEffect::SetTarget(engine::GameObject* target, bool resetPosAndRot) {
    _Target = engine::Ref<engine::GameObject>(target);
    // Keeps the world placement while changing parent; a null target moves the effect to the scene
    // root.
    transform()->SetParent(target ? target->transform() : nullptr, true);
    if (resetPosAndRot) {
        // Must follow the parenting, because local values are relative to the new parent: zero
        // puts the effect exactly on the target.
        transform()->set_localPosition({});
        transform()->set_localRotation(engine::Quaternion::identity);
    }
}

void AttachedParticleEffect::OnParticleEffectComplete() {
    ParticleEffect::OnParticleEffectComplete();
    ReturnEffectToHost(*this);
}

void ShotgunShotEffect::Setup(float spreadAngle, float spreadYScale, float maxRange) {
    engine::ParticleSystem* cone = _ConeBulletsEffect ? _ConeBulletsEffect.get() : mainParticleSystem();
    if (!cone) return;
    cone->set_shapeAngle(spreadAngle);
    cone->set_shapeScale({1.0f, spreadYScale, 1.0f});
    // Takes a speed 65% of the way from the slowest to the fastest pellet: 10 to 20 gives 16.5,
    // and a range of 33 then gives a lifetime of 2 seconds. Faster pellets overshoot the range a
    // little and slower ones fall short.
    const float speed = cone->startSpeedMin() + (cone->startSpeedMax() - cone->startSpeedMin()) * 0.65f;
    // Pellets that do not move would never cross the range: their lifetime stays as authored.
    if (speed > 0.0f) cone->set_startLifetime(maxRange / speed);
}

void InheritedVelocityEffect::OnParticleEffectStarted() {
    ParticleEffect::OnParticleEffectStarted();
    _Timer = 0.0f;
}

void InheritedVelocityEffect::OnParticleEffectComplete() {
    ParticleEffect::OnParticleEffectComplete();
    // Stops the movement in FixedUpdate and releases whatever the function captured, so the
    // function has to be set again for each play.
    VelocityTimeFunc = nullptr;
}

void InheritedVelocityEffect::FixedUpdate() {
    if (!VelocityTimeFunc) return;
    const float step = engine::Time::fixedDeltaTime();
    // Advanced before the call, so the first velocity is asked for one step after the start, not
    // for time 0.
    _Timer += step;
    const engine::Vector3 velocity = VelocityTimeFunc(_Timer, _StartVelocity);
    transform()->set_position(transform()->position() + velocity * step);
}

void VFXAnimation::OnEnable() {
    if (PlayOnAwake) Play();
}

void VFXAnimation::Play() {
    // Copied at the start, so changing Lifetime while the animation runs affects the next play,
    // not this one.
    _Lifetime = Lifetime;
    StartCoroutine(AnimateTask());
}

engine::Coroutine VFXAnimation::AnimateTask() {
    // Set before the first wait, because VFXAnimationEffect polls IsPlaying right after calling
    // Play.
    _IsPlaying = true;
    co_await RunEffectLifetimeLoop(_Lifetime, [this](float fraction) { SetAnimationFraction(fraction); });
    _IsPlaying = false;
}

engine::Coroutine VFXAnimationEffect::PlayTask() {
    VFXAnimation* animation = Target.get();
    if (animation) {
        animation->Play();
        // Goes through the Ref on each check instead of the raw pointer above, so an animation
        // destroyed midway ends the wait.
        const auto playing = [this] { return Target && Target->IsPlaying(); };
        co_await engine::WaitWhile(playing);
    }
    gameObject()->SetActive(false);
}

void FlowSpritesheetAnimation::Awake() {
    VFXAnimation::Awake();
    _Material = OwnEffectMaterial(gameObject()->GetComponent<engine::Renderer>());
    _FractionFieldID = engine::Shader::PropertyToID("_Fraction");
    _WarpScaleFieldID = engine::Shader::PropertyToID("_WarpScale");
}

void FlowSpritesheetAnimation::SetAnimationFraction(float fraction) {
    if (!_Material) return;
    // The curves are chained: the warp is looked up by frame, not by time. If fraction 0.5 maps to
    // frame 0.25, the warp curve is read at 0.25.
    const float frame = FractionOverLifetime.Evaluate(fraction);
    _Material->SetFloat(_FractionFieldID, frame);
    _Material->SetFloat(_WarpScaleFieldID, WarpScaleOverFraction.Evaluate(frame));
}

void ScaleOverLifetimeAnimation::OnEnable() {
    StartCoroutine(RunEffectLifetimeLoop(Lifetime, [this](float fraction) {
        transform()->set_localScale(
            engine::Vector3::Lerp(StartScale, EndScale, ScaleOverLifetime.Evaluate(fraction)));
    }));
}

void TrailLifetimeAnimation::Awake() {
    _Trail = engine::Ref<engine::TrailRenderer>(gameObject()->GetComponent<engine::TrailRenderer>());
    // Taken once, before any tinting, and kept unchanged as the base for every later frame.
    // Tinting the trail's current gradient instead would compound: a tint of 0.5 would give 0.5,
    // then 0.25.
    if (_Trail) _SourceGradient = _Trail->colorGradient();
    // The working keys start as copies so that they match the source keys in number, which the
    // index loops in ApplyLifetimeFraction rely on.
    _GradientColorKeys = _SourceGradient.colorKeys();
    _GradientAlphaKeys = _SourceGradient.alphaKeys();
    _ResultGradient.SetKeys(_GradientColorKeys, _GradientAlphaKeys);
}

void TrailLifetimeAnimation::OnEnable() {
    _Lifetime = engine::Random::Range(MinLifetime, MaxLifetime);
    StartCoroutine(
        RunEffectLifetimeLoop(_Lifetime, [this](float fraction) { ApplyLifetimeFraction(fraction); }));
}

void TrailLifetimeAnimation::ApplyLifetimeFraction(float fraction) {
    if (!_Trail) return;
    _Trail->set_widthMultiplier(WidthOverLifetime.Evaluate(fraction));
    const engine::Color c = ColorOverLifetime.Evaluate(fraction);
    const auto& sourceColors = _SourceGradient.colorKeys();
    const auto& sourceAlphas = _SourceGradient.alphaKeys();
    for (std::size_t i = 0; i < _GradientColorKeys.size(); ++i) {
        const engine::Color& s = sourceColors[i].color;
        // The hook runs after the tint, so an override has the last word on the colour; key times
        // stay as they were. A source channel of 0.8 under a tint of 0.5 becomes 0.4.
        _GradientColorKeys[i] = {PostProcessColor({s.r * c.r, s.g * c.g, s.b * c.b, s.a * c.a}),
                                 sourceColors[i].time};
    }
    for (std::size_t i = 0; i < _GradientAlphaKeys.size(); ++i)
        _GradientAlphaKeys[i] = {PostProcessAlpha(c.a * sourceAlphas[i].alpha), sourceAlphas[i].time};
    _ResultGradient.SetKeys(_GradientColorKeys, _GradientAlphaKeys);
    // The trail is handed the rebuilt gradient each time; changing the key vectors alone would not
    // reach it.
    _Trail->set_colorGradient(_ResultGradient);
}

void SmokeTrailAnimation::OnEnable() {
    TrailLifetimeAnimation::OnEnable();
    _UVOffset = engine::Random::Range(0.0f, 1.0f);
}

engine::Color SmokeTrailAnimation::PostProcessColor(const engine::Color& color) {
    // Replaces the tinted green outright, so neither the source gradient nor the lifetime colour
    // affects that channel.
    return {color.r, _UVOffset, color.b, color.a};
}

void TrailRandomOrder::Awake() {
    // The integer Range leaves out its upper bound, hence the added 1: orders 0 to 3 are drawn
    // with Range(0, 4).
    if (auto* trail = gameObject()->GetComponent<engine::TrailRenderer>())
        trail->set_sortingOrder(engine::Random::Range(MinOrder, MaxOrder + 1));
}

void BillboardController::set_Rotation(float degrees) {
    _Rotation = degrees;
    RecomputeOffset();
}

void BillboardController::RecomputeOffset() {
    _OffsetQuaternion = engine::Quaternion::AngleAxis(_Rotation, engine::Vector3::forward);
}

void BillboardController::OnWillRenderObject(const engine::Camera* camera) {
    // Saved even without a camera, so that OnRenderObject puts back this draw's rotation and not
    // one left from an earlier draw.
    _CurrentRotation = transform()->rotation();
    if (!camera) return;
    const engine::Transform* eye = camera->transform();
    // Forward points from the camera through the object, with the camera's up. The offset is
    // multiplied on the right, so it rolls the object about that new forward axis; swapping the
    // factors would turn it about the world's forward axis.
    transform()->set_rotation(
        engine::Quaternion::LookRotation(transform()->position() - eye->position(), eye->up()) *
        _OffsetQuaternion);
}

void BillboardController::OnRenderObject() {
    // In play the turned rotation is left in place, as the next draw with a camera computes it
    // afresh from the positions.
    if (!engine::Application::Current().isPlaying()) transform()->set_rotation(_CurrentRotation);
}

}  // namespace fox::core

// Each class declared with FOX_CLASS in the header has its line here; IPlayableVFX, a plain
// interface, has neither.
FOX_TYPE(fox::core::AttachedEffect)
FOX_TYPE(fox::core::LineRendererEffect)
FOX_TYPE(fox::core::LaserBeamEffect)
FOX_TYPE(fox::core::TrailEffect)
FOX_TYPE(fox::core::AttachedParticleEffect)
FOX_TYPE(fox::core::ShotgunShotEffect)
FOX_TYPE(fox::core::InheritedVelocityEffect)
FOX_TYPE(fox::core::VFXAnimation)
FOX_TYPE(fox::core::VFXAnimationEffect)
FOX_TYPE(fox::core::FlowSpritesheetAnimation)
FOX_TYPE(fox::core::ScaleOverLifetimeAnimation)
FOX_TYPE(fox::core::TrailLifetimeAnimation)
FOX_TYPE(fox::core::SmokeTrailAnimation)
FOX_TYPE(fox::core::TrailRandomOrder)
FOX_TYPE(fox::core::BillboardController)
