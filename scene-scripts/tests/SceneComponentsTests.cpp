/*
 * Drives two kinds of scene component through a stepped engine and checks what they leave behind.
 * An overrider is asked for the asset paths it derives from names, is then told to override, and
 * must still hold the same def. The fire rig is built anew for its test by a fixture that also
 * runs a first frame, so key presses made through the engine's input state meet components that
 * have already started. Keys are pressed and released by hand around explicit steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/def-overriders/ItemRestPositionDefOverrider.h"
#include "scene-scripts/widgets/FireClick.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;
using engine::KeyCode;

class SceneComponentsTest : public core::testing::CoreEngineTest {};

TEST_F(SceneComponentsTest, AnOverriderNamesItsAssetsAfterItsObjectAndItsGroupAndItsActionsDoNothing) {
    auto* overrider = GameObject::Create("LQ_Rifle-01")->AddComponent<ItemRestPositionDefOverrider>();
    // The group path takes this string as its last part, where the object path takes the name of
    // the GameObject.
    overrider->SetGroup("Rifles");
    EXPECT_EQ(overrider->ObjectAssetPath(), "Assets/Resources/DefOverriders/LQ_Rifle-01");
    EXPECT_EQ(overrider->GroupAssetPath(), "Assets/Resources/DefOverriders/Rifles");

    // Kept as a raw pointer, so the check at the end asks whether the same def is still held after
    // the three calls.
    const shared::ItemRestPositionDef* tuned = overrider->Def().get();
    overrider->OverrideForAll();
    overrider->OverrideForCurrentDef();
    overrider->OverrideForGroupDef();
    EXPECT_EQ(overrider->Def().get(), tuned);
}

class FireClickTest : public SceneComponentsTest {
protected:
    FireClickTest() {
        GameObject* rig = GameObject::Create("FireClick");
        gun_ = GameObject::Create("Gun", rig->transform());
        particles_ = GameObject::Create("Muzzle", rig->transform())->AddComponent<engine::ParticleSystem>();
        click_ = rig->AddComponent<FireClick>();
        click_->gun = engine::Ref<GameObject>(gun_);
        click_->particles = engine::Ref<engine::ParticleSystem>(particles_);
        // Different sizes and signs show which power a key uses: over 0.25 s, 90 gives 22.5
        // degrees and -45 gives -11.25.
        click_->RotPower = 90;
        click_->UnRotPower = -45;
        // Runs a first frame with no key down, so that the start has stopped the particles before
        // a test looks at them.
        step().Step(0.25);
    }
    engine::InputState& in() { return engine::InputState::Of(engine()); }
    // One quarter-second frame with the key held.
    void Hold(KeyCode key) {
        in().PressKey(key);
        step().Step(0.25);
        in().ReleaseKey(key);
        // A further frame with the key up: if the gun went on turning here, it would miss the
        // expected single turn.
        step().Step(0.25);
    }
    static float AngleTo(const engine::Quaternion& a, const engine::Quaternion& b) {
        return engine::Quaternion::Angle(a, b);
    }

    GameObject* gun_ = nullptr;
    engine::ParticleSystem* particles_ = nullptr;
    FireClick* click_ = nullptr;
};

TEST_F(FireClickTest, WSADTurnTheGunAndSpaceRunsTheParticlesWhileHeld) {
    EXPECT_FALSE(particles_->isPlaying()) << "stopped at its start";
    struct Case {
        KeyCode key;
        engine::Quaternion turn;
    };
    const Case cases[] = {
        {KeyCode::W, engine::Quaternion::AngleAxis(-11.25f, {1, 0, 0})},
        {KeyCode::S, engine::Quaternion::AngleAxis(22.5f, {1, 0, 0})},
        {KeyCode::A, engine::Quaternion::AngleAxis(-11.25f, {0, 1, 0})},
        {KeyCode::D, engine::Quaternion::AngleAxis(22.5f, {0, 1, 0})},
    };
    for (const Case& c : cases) {
        // The turns pile up over the four cases, so each is measured from the rotation just before
        // it. Multiplying on the right applies the turn about the gun's own axes.
        const engine::Quaternion before = gun_->transform()->localRotation();
        Hold(c.key);
        EXPECT_LT(AngleTo(gun_->transform()->localRotation(), before * c.turn), 0.01f)
            << static_cast<int>(c.key);
    }

    in().PressKey(KeyCode::Space);
    step().Step(0.25);
    EXPECT_TRUE(particles_->isPlaying());
    // A second held frame shows that the particles run on while the key is down, not just in the
    // frame of the press.
    step().Step(0.25);
    EXPECT_TRUE(particles_->isPlaying());
    in().ReleaseKey(KeyCode::Space);
    step().Step(0.25);
    EXPECT_FALSE(particles_->isPlaying());
}

}  // namespace
}  // namespace fox::scenescripts
