/*
 * Runs visual effects and their animations on simulated time and checks what they write to
 * renderers, transforms and materials. A typical test builds an object, sets its target and
 * timing, calls Play, and then steps past the expected end. A finished effect deactivates its
 * object, and those that were attached elsewhere go back under the shared effects host. Animation
 * components are driven by a lifetime fraction from 0 to 1, and curves turn that fraction into
 * widths, colors or scales.
 */
#include <gtest/gtest.h>

#include "core/effects/EffectComponents.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core::testing {
namespace {

class EffectComponentsTest : public CoreEngineTest {
protected:
    // VisualEffect keeps static state, so it is reset on both sides of each test. The base class
    // is constructed before this body and destroyed after the destructor's, so both resets run
    // while the test engine exists.
    EffectComponentsTest() { VisualEffect::ResetCache(); }
    ~EffectComponentsTest() override { VisualEffect::ResetCache(); }

    static engine::GameObject* Object(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
};

// Counts its fractions, so a test sees the lifetime loop's steps.
class RecordingAnimation final : public VFXAnimation {
    FOX_INLINE_CLASS(RecordingAnimation, "Test.Effects.RecordingAnimation", VFXAnimation)
public:
    std::vector<float> fractions;

protected:
    void SetAnimationFraction(float fraction) override { fractions.push_back(fraction); }
};

TEST_F(EffectComponentsTest, TrailEmitsWhileAttachedAndEndsItsLongestTimeAfterDetach) {
    auto* root = Object("Trail");
    auto* shortTrail = Object("Short", root->transform())->AddComponent<engine::TrailRenderer>();
    shortTrail->set_time(0.2f);
    auto* longTrail = Object("Long", root->transform())->AddComponent<engine::TrailRenderer>();
    longTrail->set_time(0.5f);
    // The root stays inactive until the effect is added; its lifetime is then the longest trail
    // time below it, 0.5 rather than 0.2.
    root->SetActive(false);
    auto* effect = root->AddComponent<TrailEffect>();
    root->SetActive(true);
    EXPECT_FLOAT_EQ(effect->lifetime(), 0.5f);
    EXPECT_FALSE(longTrail->emitting());  // stopped when made

    auto* bullet = Object("Bullet");
    bullet->transform()->set_position({1, 2, 3});
    effect->Attach(bullet);
    effect->Play();
    EXPECT_EQ(root->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_FALSE(longTrail->emitting());  // switched on a frame later
    step().Step();
    EXPECT_TRUE(shortTrail->emitting() && longTrail->emitting());

    // Never detached: it keeps emitting and following.
    bullet->transform()->set_position({5, 0, 0});
    // Ten seconds is far beyond the 0.5 lifetime, so this shows that the countdown does not run
    // while the effect is attached.
    step().RunFor(10.0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(longTrail->emitting());
    EXPECT_EQ(root->transform()->position(), engine::Vector3(5, 0, 0));

    effect->Detach();
    // After 0.4 s the 0.5 s trail may still be visible, so the object must stay active. The next
    // 0.2 s bring the total to 0.6 and end it.
    step().RunFor(0.4);
    EXPECT_TRUE(root->activeSelf());
    // Counted just before the end, so the comparison below shows exactly one clear on finishing
    // and none for the frames in between.
    const int clears = longTrail->clearCount();
    step().RunFor(0.2);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(longTrail->emitting());
    EXPECT_EQ(longTrail->clearCount(), clears + 1);
}

TEST_F(EffectComponentsTest, LineAnimatesItsOwnMaterialAndGoesBackToTheHost) {
    auto shared = std::make_shared<engine::Material>();
    auto* weapon = Object("Weapon");
    weapon->transform()->set_position({0, 1, 0});
    auto* root = Object("Line", weapon->transform());
    auto* line = root->AddComponent<engine::LineRenderer>();
    line->set_sharedMaterials({shared});
    auto* effect = root->AddComponent<LineRendererEffect>();
    effect->LifeTime = 1.0f;
    // Width falls from 2 to 0 over the lifetime, while the color weight rises from 0 to 1 and
    // moves the color from red to blue.
    effect->_WidthCurve = engine::AnimationCurve::Linear(0, 2, 1, 0);
    effect->_ColorCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    effect->_StartColor = engine::Color(1, 0, 0, 1);
    effect->_EndColor = engine::Color(0, 0, 1, 1);
    EXPECT_NE(line->sharedMaterial(), shared);  // a private copy
    EXPECT_EQ(line->sharedMaterial(), effect->material());

    effect->Attach(weapon);
    effect->SetTarget({10, 0, 0});
    effect->Play();
    EXPECT_FLOAT_EQ(line->startWidth(), 2.0f);  // the first frame at fraction 0
    ASSERT_EQ(line->positionCount(), 2);
    // The line starts at the weapon's position and ends at the point given to SetTarget.
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(0, 1, 0));
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(10, 0, 0));
    EXPECT_EQ(effect->material()->GetColor("_Color").r, 1.0f);
    EXPECT_FALSE(shared->HasProperty("_Color"));

    step().RunFor(0.5);
    // At half of the 1 s lifetime the width is 2 * (1 - 0.5) = 1 and blue is 0.5. The tolerance
    // allows for time advancing in whole frames.
    EXPECT_NEAR(line->endWidth(), 1.0f, 0.1f);
    EXPECT_NEAR(effect->material()->GetColor("_Color").b, 0.5f, 0.1f);

    // 0.5 + 0.6 = 1.1 s in total, past the lifetime of 1 s.
    step().RunFor(0.6);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform()->parent(), VisualEffect::EffectsHost()->transform());
}

TEST_F(EffectComponentsTest, LineWithNoLifetimeStopsOnItsFirstFrameWithoutDrawing) {
    auto* root = Object("Line");
    auto* line = root->AddComponent<engine::LineRenderer>();
    auto* effect = root->AddComponent<LineRendererEffect>();
    effect->LifeTime = 0.0f;
    effect->SetTarget({1, 1, 1});
    // With a lifetime of 0, Play itself ends the effect. No step is run, and neither points nor a
    // color have been written when it returns.
    effect->Play();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FALSE(effect->material()->HasProperty("_Color"));
}

TEST_F(EffectComponentsTest, BeamRunsUntilStoppedWithItsEndAtTheTarget) {
    auto* root = Object("Beam");
    auto* line = root->AddComponent<engine::LineRenderer>();
    auto* system = Object("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
    // Stopped first, so that isPlaying below can only come from the effect's Play.
    system->Stop();
    auto* end = Object("End", root->transform());
    auto* effect = root->AddComponent<LaserBeamEffect>();
    effect->_BeamEnd = engine::Ref<engine::GameObject>(end);
    effect->SetTarget({0, 0, 7});
    effect->Play();
    EXPECT_TRUE(system->isPlaying());
    // A beam has no lifetime of its own; after 30 s it is still active, and only Stop ends it.
    step().RunFor(30.0);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 0, 7));
    EXPECT_EQ(end->transform()->position(), engine::Vector3(0, 0, 7));
    effect->Stop();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform()->parent(), VisualEffect::EffectsHost()->transform());
}

TEST_F(EffectComponentsTest, ShotgunPelletsLiveAsLongAsCrossingTheRangeTakes) {
    auto* root = Object("Shotgun");
    auto* cone = Object("Cone", root->transform())->AddComponent<engine::ParticleSystem>();
    auto* effect = root->AddComponent<ShotgunShotEffect>();
    struct Case {
        float min, max, range, lifetime;
    };
    // lerp(10, 30, 0.65) = 23; a cone that does not move keeps its lifetime.
    const Case cases[] = {{10, 30, 46, 2.0f}, {50, 50, 25, 0.5f}, {0, 0, 25, 0.5f}};
    for (const Case& c : cases) {
        cone->set_startSpeed(c.min, c.max);
        effect->Setup(12.0f, 0.4f, c.range);
        EXPECT_FLOAT_EQ(cone->startLifetime(), c.lifetime) << c.min << ".." << c.max;
    }
    // The first Setup argument becomes the cone's angle, and the second only its y scale.
    EXPECT_FLOAT_EQ(cone->shapeAngle(), 12.0f);
    EXPECT_EQ(cone->shapeScale(), engine::Vector3(1, 0.4f, 1));
}

TEST_F(EffectComponentsTest, AttachedParticleEffectReturnsToTheHostWhenDone) {
    auto* unit = Object("Unit");
    unit->transform()->set_position({3, 0, 0});
    auto* root = Object("Attached");
    Object("Particles", root->transform())->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.1f);
    // This offset must not survive: after SetTarget the effect sits exactly on the unit at (3, 0,
    // 0).
    root->transform()->set_position({1, 1, 1});
    auto* effect = root->AddComponent<AttachedParticleEffect>();
    effect->SetTarget(unit, true);
    EXPECT_EQ(effect->Target(), unit);
    EXPECT_EQ(root->transform()->parent(), unit->transform());
    EXPECT_EQ(root->transform()->position(), engine::Vector3(3, 0, 0));
    effect->Play();
    step().RunFor(0.3);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform()->parent(), VisualEffect::EffectsHost()->transform());
}

TEST_F(EffectComponentsTest, InheritedVelocityMovesByItsFunctionUntilComplete) {
    auto* root = Object("Smoke");
    Object("Particles", root->transform())->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.5f);
    auto* effect = root->AddComponent<InheritedVelocityEffect>();
    effect->set_StartVelocity({2, 0, 0});
    // Ignoring the time argument gives a constant velocity, so 0.25 s at 2 units per second moves
    // the object by about 0.5.
    effect->VelocityTimeFunc = [](float, const engine::Vector3& start) { return start; };
    effect->Play();
    step().RunFor(0.25);
    const float moved = root->transform()->position().x;
    EXPECT_NEAR(moved, 0.5f, 0.1f);
    step().RunFor(1.0);
    EXPECT_FALSE(root->activeSelf());
    // Since the function is dropped at the end, a caller that reuses the effect has to set it
    // again.
    EXPECT_FALSE(effect->VelocityTimeFunc);  // cleared at the end
}

TEST_F(EffectComponentsTest, StoppedAnimationStaysPlayingSoItsEffectNeverEnds) {
    auto* root = Object("Animated");
    root->SetActive(false);
    auto* animation = root->AddComponent<RecordingAnimation>();
    // Keeps the animation from starting by itself when the root is activated, so the effect's Play
    // is what starts it.
    animation->PlayOnAwake = false;
    animation->Lifetime = 1.0f;
    auto* effect = root->AddComponent<VFXAnimationEffect>();
    effect->Target = engine::Ref<VFXAnimation>(animation);

    effect->Play();
    EXPECT_TRUE(animation->IsPlaying());
    step().RunFor(1.2);
    EXPECT_FALSE(root->activeSelf());  // played through: the effect ended
    ASSERT_FALSE(animation->fractions.empty());
    // The loop reports both ends exactly, 0 on the first frame and 1 on the last, even though 1.2
    // s overshoots the 1 s lifetime.
    EXPECT_FLOAT_EQ(animation->fractions.front(), 0.0f);
    EXPECT_FLOAT_EQ(animation->fractions.back(), 1.0f);

    effect->Play();
    step().RunFor(0.3);
    animation->Stop();
    step().RunFor(5.0);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(EffectComponentsTest, AnimationsPlayWhenEnabled) {
    auto* root = Object("Flow");
    root->SetActive(false);
    root->AddComponent<engine::MeshRenderer>();
    auto* flow = root->AddComponent<FlowSpritesheetAnimation>();
    flow->Lifetime = 1.0f;
    flow->FractionOverLifetime = engine::AnimationCurve::Linear(0, 0, 1, 16);
    // This curve is read at the current fraction, not at the lifetime. Its input runs from 0 to
    // 16: at the end the first curve gives 16, and this one turns 16 into 2.
    flow->WarpScaleOverFraction = engine::AnimationCurve::Linear(0, 0, 16, 2);
    auto* scale = root->AddComponent<ScaleOverLifetimeAnimation>();
    scale->Lifetime = 0.5f;
    scale->EndScale = {3, 3, 3};
    scale->ScaleOverLifetime = engine::AnimationCurve::Linear(0, 0, 1, 1);
    root->SetActive(true);
    EXPECT_TRUE(flow->IsPlaying());
    // Long enough for both animations. The scale one finishes at 0.5 s and must keep its end value
    // for the rest of the run.
    step().RunFor(1.2);
    EXPECT_FALSE(flow->IsPlaying());
    EXPECT_FLOAT_EQ(flow->material()->GetFloat("_Fraction"), 16.0f);
    EXPECT_FLOAT_EQ(flow->material()->GetFloat("_WarpScale"), 2.0f);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(3, 3, 3));
}

TEST_F(EffectComponentsTest, TrailLifetimeTintsTheSourceKeysAndSmokeCarriesItsOffsetInGreen) {
    // The two color keys differ in every channel, so the result shows which source key was tinted
    // and how.
    const engine::Gradient source({{engine::Color(1, 0.5f, 1), 0.0f}, {engine::Color(0.5f, 1, 0), 1.0f}},
                                  {{1.0f, 0.0f}, {0.5f, 1.0f}});
    for (bool smoke : {false, true}) {
        auto* root = Object("Trail");
        root->SetActive(false);
        auto* trail = root->AddComponent<engine::TrailRenderer>();
        trail->set_colorGradient(source);
        TrailLifetimeAnimation* animation =
            smoke ? root->AddComponent<SmokeTrailAnimation>() : root->AddComponent<TrailLifetimeAnimation>();
        animation->MinLifetime = 0.5f;
        animation->MaxLifetime = 1.0f;
        animation->WidthOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
        animation->ColorOverLifetime =
            engine::Gradient({{engine::Color(1, 1, 1), 0.0f}, {engine::Color(0.5f, 0.5f, 0.5f), 1.0f}},
                             {{1.0f, 0.0f}, {0.0f, 1.0f}});
        root->SetActive(true);
        EXPECT_GE(animation->lifetime(), 0.5f);
        EXPECT_LE(animation->lifetime(), 1.0f);
        // The lifetime is picked between 0.5 and 1, so 1.1 s outlasts any pick.
        step().RunFor(1.1);
        EXPECT_FLOAT_EQ(trail->widthMultiplier(), 0.0f);
        const auto& colors = trail->colorGradient().colorKeys();
        const auto& alphas = trail->colorGradient().alphaKeys();
        ASSERT_EQ(colors.size(), 2u);
        ASSERT_EQ(alphas.size(), 2u);
        // Each source key is multiplied by the final tint: red 1 * 0.5 = 0.5, and for the plain
        // trail green 0.5 * 0.5 = 0.25. Alpha is 1 * 0 = 0.
        EXPECT_FLOAT_EQ(colors[0].color.r, 0.5f);
        EXPECT_FLOAT_EQ(colors[1].time, 1.0f);
        EXPECT_FLOAT_EQ(alphas[0].alpha, 0.0f);  // faded out
        if (smoke) {
            // The cast is valid because this branch runs only when a SmokeTrailAnimation was added
            // above. Its offset replaces green in both keys, while red is still tinted.
            const float offset = static_cast<SmokeTrailAnimation*>(animation)->uvOffset();
            EXPECT_FLOAT_EQ(colors[0].color.g, offset);
            EXPECT_FLOAT_EQ(colors[1].color.g, offset);
        } else {
            EXPECT_FLOAT_EQ(colors[0].color.g, 0.25f);
        }
        EXPECT_EQ(source.colorKeys()[0].color.r, 1.0f);  // the source stays as authored
    }
}

TEST_F(EffectComponentsTest, TrailRandomOrderStaysInItsRange) {
    struct Case {
        int min, max;
    };
    // Equal bounds must give exactly that value, and a negative minimum must work too. Both ends
    // are allowed results.
    const Case cases[] = {{4, 4}, {-2, 1}};
    for (const Case& c : cases) {
        // The order is random and picked on activation, so each case is repeated on new objects to
        // make a value outside the range likely to show.
        for (int i = 0; i < 20; ++i) {
            auto* root = Object("Trail");
            root->SetActive(false);
            auto* trail = root->AddComponent<engine::TrailRenderer>();
            auto* order = root->AddComponent<TrailRandomOrder>();
            order->MinOrder = c.min;
            order->MaxOrder = c.max;
            root->SetActive(true);
            EXPECT_GE(trail->sortingOrder(), c.min);
            EXPECT_LE(trail->sortingOrder(), c.max);
        }
    }
}

TEST_F(EffectComponentsTest, BillboardFacesTheCameraTurnedByItsRotation) {
    auto* eye = Object("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* sprite = Object("Sprite");
    sprite->transform()->set_position({0, 0, 10});
    auto* billboard = sprite->AddComponent<BillboardController>();
    billboard->set_Rotation(90.0f);

    billboard->OnWillRenderObject(camera);
    const engine::Transform* t = sprite->transform();
    // The camera is at the origin and the sprite at z = 10, so its forward axis is +z, the
    // direction from camera to sprite. A turn of 90 degrees about that axis takes up from +y to
    // -x.
    EXPECT_NEAR(t->forward().z, 1.0f, 1e-5f);  // looks away from the camera
    EXPECT_NEAR(t->up().x, -1.0f, 1e-5f);      // then a quarter turn about its forward axis

    const engine::Quaternion turned = t->rotation();
    billboard->OnWillRenderObject(nullptr);  // no camera rendering: it stays
    EXPECT_EQ(t->rotation(), turned);
}

}  // namespace
}  // namespace fox::core::testing
