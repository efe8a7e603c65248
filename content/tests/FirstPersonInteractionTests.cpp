/*
 * Plays the first-person interaction in a small room by turning the player, pressing E and
 * stepping frames. It checks what the look-at cast stores, when a hold or a press fires, how hover
 * materials swap, how a ball is carried and what the tooltip shows. Firing is observed through the
 * log, which Fired searches by the object's name. Input set between two frames is seen by the next
 * one, so the place of each Frame call is part of what a test checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/tests/FirstPersonRoomTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "rendering/camera-rig/Hoverable.h"
#include "rendering/camera-rig/InteractableBase.h"
#include "rendering/camera-rig/InteractionUI.h"
#include "rendering/camera-rig/Pickable.h"

namespace fox::content::testing {
namespace {

using engine::KeyCode;
using engine::Vector3;

// Where the player turns to look at each thing of the room.
constexpr float kLever = 0, kCrate = 90, kBall = -90, kPlaque = 180, kNothing = 45;

// Looks the lever up at each call, so the case table below can use it in its setUp functions,
// which run once the room exists.
rig::InteractableBase* Lever() {
    return engine::GameObject::Find("Lever")->GetComponent<rig::InteractableBase>();
}

class LookAtTest : public FirstPersonRoomTest {
protected:
    rig::InteractionData& Looked() const { return *interaction_->interactionData; }
    // Counts over the whole log of the test, so results are running totals: a second firing gives
    // 2, not 1.
    std::size_t Fired(const std::string& name) {
        std::size_t count = 0;
        for (const std::string& line : log().Lines())
            if (line.find("INTERACTED: " + name) != std::string::npos) ++count;
        return count;
    }
    rig::InteractionUI& Ui() const { return *presenter_->interactionUI; }
};

TEST_F(LookAtTest, LookingAwayPausesAHoldAndLookingBackResumesIt) {
    Face(kLever);
    Frame();
    ASSERT_TRUE(Looked().IsSameInteractable(Lever()));
    in().PressKey(KeyCode::E);
    // Summed frame by frame like the timer under test, so that both gather the same rounding and
    // can be compared closely.
    float timer = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        timer += Dt();
    }
    EXPECT_FLOAT_EQ(interaction_->HoldTimer(), timer);

    Face(kNothing);
    Frames(10);
    EXPECT_TRUE(Looked().IsEmpty());
    // The key is still down. Looking away clears the target but does not end the interaction.
    EXPECT_TRUE(interaction_->Interacting());
    EXPECT_FLOAT_EQ(interaction_->HoldTimer(), timer) << "paused, not reset";

    Face(kLever);
    int frames = 0;
    // The limit of 100 frames ends the loop if the lever never fires.
    while (Fired("Lever") == 0 && frames < 100) {
        Frame();
        ++frames;
        timer += Dt();
        // In the frame that brings the sum to 1 the lever fires and the interaction ends, so the
        // two timers are compared only before that.
        if (timer < 1) {
            EXPECT_FLOAT_EQ(interaction_->HoldTimer(), timer);
        }
    }
    EXPECT_GE(timer, 1);
    // Without its last frame the hold was still under a second, so it fired neither late nor
    // early.
    EXPECT_LT(timer - Dt(), 1) << "fired in the frame the hold reached its second";
    EXPECT_EQ(Fired("Lever"), 1u);
    EXPECT_FALSE(interaction_->Interacting());
    EXPECT_TRUE(Looked().IsEmpty());
}

struct KeyCase {
    const char* name;
    float yaw;
    // May be empty. It runs before the player turns, so the first cast already sees the changed
    // lever.
    std::function<void()> setUp;
    bool tap;  // pressed and released between the same two frames
    const char* target;
    bool firesAtThePress;
};

class LookAtKeyTest : public LookAtTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LookAtKeyTest, ThePressFiresWhatIsDueAndNothingElse) {
    const KeyCase& c = GetParam();
    if (c.setUp) c.setUp();
    Face(c.yaw);
    Frame();
    ASSERT_FALSE(Looked().IsEmpty());
    in().PressKey(KeyCode::E);
    // Both events fall before the same frame, so by then the key is no longer held. Even the
    // crate, which needs only a press, must not fire from this.
    if (c.tap) in().ReleaseKey(KeyCode::E);
    Frame();
    EXPECT_EQ(Fired(c.target), c.firesAtThePress ? 1u : 0u);
    // Long enough for a hold to run out: the test below expects 12 frames to cover 0.2 seconds, so
    // 80 cover at least 1.3, more than the lever's one second.
    Frames(80);
    EXPECT_EQ(Fired(c.target), c.firesAtThePress ? 1u : 0u) << "nothing fires later";
}

// A duration of zero or below is reached at once, so the lever then fires in the frame of the
// press, like the crate. The case names become part of the test names and so may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookAtKeyTest,
    ::testing::Values(
        KeyCase{"TapOnAHoldInteractable", kLever, nullptr, true, "Lever", false},
        KeyCase{"TapOnAPressInteractable", kCrate, nullptr, true, "Crate", false},
        KeyCase{"PressOnAPressInteractable", kCrate, nullptr, false, "Crate", true},
        KeyCase{"HoldOfNoDuration", kLever, [] { Lever()->holdDuration = 0; }, false, "Lever", true},
        KeyCase{"HoldOfANegativeDuration", kLever, [] { Lever()->holdDuration = -2; }, false, "Lever", true},
        KeyCase{"HeldOnANonInteractable", kLever, [] { Lever()->isInteractable = false; }, false, "Lever",
                false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A lever that can't be used is still stored as the target and the key still starts an
// interaction, but the hold timer must stay at 0.
TEST_F(LookAtTest, ANonInteractableStaysTheTargetWhileTheKeyIsHeld) {
    Lever()->isInteractable = false;
    Face(kLever);
    in().PressKey(KeyCode::E);
    Frames(80);
    EXPECT_TRUE(Looked().IsSameInteractable(Lever()));
    EXPECT_TRUE(interaction_->Interacting());
    EXPECT_EQ(interaction_->HoldTimer(), 0) << "no hold counts";
}

TEST_F(LookAtTest, AfterFiringTheTargetMustBeLookedAtAndPressedAgain) {
    // Shortened from one second so that the 12 frames below are enough for it to fire.
    Lever()->holdDuration = 0.2f;
    Face(kLever);
    Frame();
    in().PressKey(KeyCode::E);
    Frames(12);
    EXPECT_EQ(Fired("Lever"), 1u);
    EXPECT_TRUE(Looked().IsSameInteractable(Lever())) << "the next cast stored it again";
    // Time for three more holds of 0.2 seconds, so a hold that restarted by itself would show in
    // the count.
    Frames(40);
    EXPECT_EQ(Fired("Lever"), 1u) << "still held, but not pressed again";
    in().ReleaseKey(KeyCode::E);
    // This frame lets the release be seen on its own. Without it, release and press would reach
    // the same frame.
    Frame();
    in().PressKey(KeyCode::E);
    Frames(12);
    EXPECT_EQ(Fired("Lever"), 2u);

    // A crate breaks at once and is gone.
    Face(kCrate);
    Frame();
    // The key is still down from the lever's second hold, and the crate needs a fresh press.
    in().ReleaseKey(KeyCode::E);
    Frame();
    in().PressKey(KeyCode::E);
    Frame();
    EXPECT_EQ(Fired("Crate"), 1u);
    // The crate is looked up one frame after it fired, which gives its removal time to take
    // effect.
    Frame();
    EXPECT_EQ(Named("Crate"), nullptr);
}

// Counts the hover calls and passes them on to the base class, so the material is still swapped as
// usual.
class CountingHoverable final : public rig::Hoverable {
    FOX_INLINE_CLASS(CountingHoverable, "Tests.CountingHoverable", rig::Hoverable)
public:
    int starts = 0, ends = 0;
    void OnHoverStart(std::shared_ptr<engine::Material> material) override {
        ++starts;
        Hoverable::OnHoverStart(std::move(material));
    }
    void OnHoverEnd() override {
        ++ends;
        Hoverable::OnHoverEnd();
    }
};

TEST_F(LookAtTest, HoverStartAndEndReachTheHoverableOnceEachAndSwapItsMaterial) {
    auto* spy = engine::GameObject::Create("Vase");
    // Seen from the origin, a yaw of 135 degrees points equally along +x and -z, which leads to
    // this spot. It lies between the crate at 90 and the plaque at 180, so the cast meets neither.
    spy->transform()->set_position({1.8f, 1.6f, -1.8f});
    spy->AddComponent<engine::BoxCollider>()->set_size({0.3f, 0.3f, 0.3f});
    spy->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({std::make_shared<engine::Material>()});
    spy->AddComponent<rig::InteractableBase>();
    auto* counting = spy->AddComponent<CountingHoverable>();
    Face(135);
    Frames(5);
    // Five frames of looking give one start: it marks the change of target and is not repeated
    // while the look rests there.
    EXPECT_EQ(counting->starts, 1);
    EXPECT_EQ(counting->ends, 0);
    EXPECT_EQ(spy->GetComponent<engine::MeshRenderer>()->sharedMaterial(), presenter_->hoverMaterial);
    Face(kNothing);
    Frames(5);
    EXPECT_EQ(counting->starts, 1);
    EXPECT_EQ(counting->ends, 1);
    EXPECT_EQ(spy->GetComponent<engine::MeshRenderer>()->sharedMaterial(), counting->MyMaterial());

    // Straight from one hoverable to the next: the first ends as the second starts.
    auto* lever = Named("Lever")->GetComponent<rig::Hoverable>();
    Face(135);
    Frame();
    Face(kLever);
    // A single frame must bring both the end on the vase and the start on the lever, with no empty
    // look between them.
    Frame();
    EXPECT_EQ(counting->ends, 2);
    EXPECT_EQ(presenter_->Hovered(), lever);
    EXPECT_EQ(Named("Lever")->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              presenter_->hoverMaterial);
}

TEST_F(LookAtTest, ThePickableFollowsTheHoldPointAndIsLetGoBackToPhysics) {
    // Both rounds use the same ball, and the body removed for the second is not put back, so the
    // round with a body has to come first.
    for (bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "with a body" : "without one");
        engine::GameObject* ball = Named("Ball");
        // Removed immediately, so that the ball is already without a body when it is picked up.
        if (!withBody) engine::Object::DestroyImmediate(ball->GetComponent<engine::Rigidbody>());
        auto* pickable = ball->GetComponent<rig::Pickable>();
        Face(kBall);
        Frames(3);
        in().PressKey(KeyCode::E);
        Frame();
        EXPECT_TRUE(pickable->Picked);
        EXPECT_TRUE(presenter_->pickableData->IsSamePickable(pickable));
        if (withBody) {
            // While kinematic, the body is not moved by gravity or forces, which would otherwise
            // pull the ball off the hold point.
            EXPECT_TRUE(pickable->Rigid()->isKinematic());
        }
        engine::Transform* holdPoint = presenter_->holdPoint.get();
        for (float yaw : {-80.0f, -70.0f, -60.0f}) {
            Face(yaw);
            Frame();
            // Checked one frame after each turn of 10 degrees, so the ball must follow without
            // lag.
            EXPECT_LT((ball->transform()->position() - holdPoint->position()).magnitude(), 1e-5f);
        }
        EXPECT_EQ(Fired("Ball"), 0u) << "carried, never fired";
        in().ReleaseKey(KeyCode::E);
        Frame();
        EXPECT_FALSE(pickable->Picked);
        EXPECT_TRUE(presenter_->pickableData->IsEmpty());
        const Vector3 letGo = ball->transform()->position();
        Frames(25);
        if (withBody) {
            EXPECT_FALSE(pickable->Rigid()->isKinematic());
            EXPECT_LT(ball->transform()->position().y, letGo.y - 0.2f) << "it falls";
        } else {
            // Compared exactly: with no body, nothing may move the ball after it is let go.
            EXPECT_EQ(ball->transform()->position(), letGo) << "carried without physics, it stays";
        }
        // Back on the shelf for the next round.
        ball->transform()->set_position({-2.5f, 1.56f, 0});
        Frame();
    }
}

TEST_F(LookAtTest, TheTooltipFacesThePlayerAndShowsTheHoldProgress) {
    Face(kLever);
    Frame();
    ASSERT_TRUE(Ui().IsTooltipActive());
    EXPECT_EQ(Ui().InteractableTooltip()->text(), "Hold E to pull");
    EXPECT_EQ(Ui().transform()->parent(), Named("Lever")->transform()->Find("TooltipAnchor"));
    EXPECT_EQ(Ui().holdProgressIMG->fillAmount(), 0);
    in().PressKey(KeyCode::E);
    for (int i = 0; i < 10; ++i) {
        Frame();
        // The divisor 1 is the lever's hold duration in seconds, so the bar shows the part of the
        // hold already done.
        EXPECT_NEAR(Ui().holdProgressIMG->fillAmount(), interaction_->HoldTimer() / 1, 1e-5f);
    }
    EXPECT_GT(Ui().holdProgressIMG->fillAmount(), 0.15f);
    const engine::Transform* canvas = Ui().transform();
    const Vector3 sight = (canvas->position() - Eye()->position()).normalized();
    // The canvas's forward runs along the line from the eye to the canvas, so it points away from
    // the player.
    EXPECT_LT((canvas->forward() - sight).magnitude(), 1e-4f);
    // A level right axis rules out roll. The canvas may still pitch towards the eye, and an up.y
    // above 0.9 limits that to about 25 degrees.
    EXPECT_NEAR(canvas->right().y, 0, 1e-5f) << "world up kept up";
    EXPECT_GT(canvas->up().y, 0.9f);

    // An empty tooltip shows none.
    in().ReleaseKey(KeyCode::E);
    Face(kPlaque);
    Frame();
    // The plaque is a valid target, so it is the empty text and not a missed cast that hides the
    // tooltip. The canvas must also leave the lever's anchor, which the last check covers.
    EXPECT_FALSE(Looked().IsEmpty());
    EXPECT_FALSE(Ui().IsTooltipActive());
    EXPECT_FALSE(Ui().holdProgressIMG->gameObject()->activeSelf());
    EXPECT_FALSE(Ui().tooltipBG->gameObject()->activeSelf());
    EXPECT_EQ(Ui().transform()->parent(), nullptr);
}

}  // namespace
}  // namespace fox::content::testing
