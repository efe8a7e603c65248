/*
 * Checks the Animator from two sides. The first tests use a bare animator whose parameters are
 * declared by hand, and reach the same values by name, by hash, by handle and by group, through
 * redeclarations, copies and wrong types. The later ones give it a two-layer controller, push time
 * through Update and compare what TraceScript, Receiver and the state queries saw. Warnings count
 * as results too: a read that fails still returns zero, so the log is what tells a real zero from
 * a missing parameter.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

using Type = AnimatorControllerParameterType;

// An animator without a controller, so nothing but the test itself changes the parameters. The
// order of declaration matters: GunId is expected at index 1.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator_ = GameObject::Create("Unit")->AddComponent<Animator>();
        AnimatorControllerParameter speed;
        speed.name = "Speed";
        speed.type = Type::Float;
        // A default other than zero needs the full struct; the short overload takes a name and a
        // type, and those parameters start at zero or false.
        speed.defaultFloat = 0.5f;
        animator_->AddParameter(speed);
        animator_->AddParameter("GunId", Type::Int);
        animator_->AddParameter("IsAiming", Type::Bool);
        animator_->AddParameter("Reload", Type::Trigger);
    }
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, ParametersAreTheSameByNameAndById) {
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 0.5f);
    animator_->SetFloat(Animator::StringToHash("Speed"), -0.25f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), -0.25f);
    animator_->SetInteger("GunId", 7);
    EXPECT_EQ(animator_->GetInteger(Animator::StringToHash("GunId")), 7);
    animator_->SetBool("IsAiming", true);
    EXPECT_TRUE(animator_->GetBool(Animator::StringToHash("IsAiming")));
    ASSERT_EQ(animator_->parameterCount(), 4);
    EXPECT_EQ(animator_->parameters()[1].name, "GunId");
    EXPECT_EQ(animator_->parameters()[1].nameHash, Animator::StringToHash("GunId"));
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(AnimatorTest, TriggersStaySetUntilReset) {
    const std::int32_t reload = Animator::StringToHash("Reload");
    EXPECT_FALSE(animator_->IsTriggerSet(reload));
    animator_->SetTrigger("Reload");
    // No transition exists here to use the trigger up, so frames alone must leave it set; with a
    // controller a transition consumes it.
    step().StepFrames(3, 0.02);
    EXPECT_TRUE(animator_->IsTriggerSet(reload));
    EXPECT_TRUE(animator_->GetBool("Reload"));
    animator_->ResetTrigger(reload);
    EXPECT_FALSE(animator_->IsTriggerSet(reload));
}

TEST_F(AnimatorTest, MissingOrMistypedParametersWarnAndReadAsZero) {
    EXPECT_FLOAT_EQ(animator_->GetFloat("Nope"), 0.0f);
    // A write of the wrong type is dropped and not converted: GunId stays 0 instead of becoming 3.
    animator_->SetFloat("GunId", 3.0f);
    EXPECT_EQ(animator_->GetInteger("GunId"), 0);
    EXPECT_FALSE(animator_->GetBool("Speed"));
    // The warning gives the hash even though the read was made by name, so a log is matched
    // through StringToHash.
    EXPECT_TRUE(log().Contains(
        LogType::Warning,
        "Parameter 'Hash " + std::to_string(Animator::StringToHash("Nope")) + "' does not exist."));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'GunId' is a Int, not a Float."));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'Speed' is a Float, not a Bool."));
}

// A handle skips the lookup only while the parameters it was found among stand: it must never read
// another parameter's place or stay silent about a missing one.
TEST_F(AnimatorTest, HandlesReadAndWriteAsIdsDoThroughChanges) {
    // The handles are made once and kept through all the changes below; "Nope" has no parameter at
    // any point.
    const Animator::ParameterId speed("Speed"), aiming("IsAiming"), reload("Reload"), nope("Nope");
    animator_->SetFloat(speed, 0.75f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 0.75f);
    animator_->SetBool(aiming, true);
    EXPECT_TRUE(animator_->GetBool(aiming));
    // A trigger reads and writes as a bool, as by id.
    animator_->SetBool(reload, true);
    EXPECT_TRUE(animator_->IsTriggerSet(Animator::StringToHash("Reload")));
    EXPECT_TRUE(log().Lines().empty());

    // A declaration remakes the table of places; a copy has a table of its own.
    animator_->AddParameter("Before", Type::Float);
    // Speed now is a Bool, so the old handle must notice the new type, warn and read 0, not the
    // 0.75 it wrote before.
    animator_->AddParameter("Speed", Type::Bool);
    EXPECT_FLOAT_EQ(animator_->GetFloat(speed), 0.0f);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'Speed' is a Bool, not a Float."));
    EXPECT_TRUE(animator_->GetBool(aiming));
    Animator* copy = Object::Instantiate(animator_->gameObject())->GetComponent<Animator>();
    // The same handle serves two animators in turn. The write must land in the copy alone,
    // although the handle was last used on the original.
    copy->SetBool(aiming, false);
    EXPECT_FALSE(copy->GetBool("IsAiming"));
    EXPECT_TRUE(animator_->GetBool(aiming));

    // A missing one warns at every use, as by id.
    log().Clear();
    EXPECT_FLOAT_EQ(animator_->GetFloat(nope), 0.0f);
    animator_->SetFloat(nope, 1.0f);
    // One read and one write, so two warnings.
    EXPECT_EQ(log().Lines(LogType::Warning).size(), 2u);
}

TEST_F(AnimatorTest, SeveralFlagsAtOnceAreThoseOneByOne) {
    animator_->AddParameter("IsCrouching", Type::Bool);
    const Animator::ParameterId ids[] = {Animator::ParameterId("IsAiming"), Animator::ParameterId("Reload"),
                                         Animator::ParameterId("Missing"),
                                         Animator::ParameterId("IsCrouching")};
    // The values come first, then the mask, and bit i belongs to ids[i]. The mask 0b1001 picks
    // IsAiming and IsCrouching, so Reload stays clear although its value bit is 1, and Missing,
    // being outside the mask, causes no warning.
    animator_->SetBools(ids, 0b1011, 0b1001);
    EXPECT_TRUE(animator_->GetBool("IsAiming"));
    EXPECT_FALSE(animator_->GetBool("Reload"));  // outside the mask
    EXPECT_TRUE(animator_->GetBool("IsCrouching"));
    EXPECT_TRUE(log().Lines().empty());
    animator_->SetTrigger("Reload");
    // A read has no mask and covers all four: IsAiming 1, Reload 1 since the trigger was just set,
    // Missing 0 with a warning, IsCrouching 1.
    EXPECT_EQ(animator_->GetBools(ids), 0b1011u);
    EXPECT_TRUE(log().Contains(
        LogType::Warning,
        "Parameter 'Hash " + std::to_string(Animator::StringToHash("Missing")) + "' does not exist."));
}

// A group checks the layout once for all its parameters: it must read and write as its handles one by
// one, through a change of the parameters and with one of them missing.
TEST_F(AnimatorTest, AGroupIsItsHandlesOneByOne) {
    animator_->AddParameter("IsCrouching", Type::Bool);
    const Animator::ParameterGroup<3> flags(std::array<const char*, 3>{"IsAiming", "Reload", "IsCrouching"});
    // All three are in the mask: bits 0 and 2 set IsAiming and IsCrouching, and bit 1 clears
    // Reload.
    animator_->SetBools(flags, 0b101, 0b111);
    EXPECT_EQ(animator_->GetBools(flags), 0b101u);
    animator_->SetBools(flags, 0b010, 0b110);  // the first outside the mask
    EXPECT_TRUE(animator_->GetBool("IsAiming"));
    EXPECT_TRUE(animator_->IsTriggerSet(Animator::StringToHash("Reload")));
    EXPECT_FALSE(animator_->GetBool("IsCrouching"));
    EXPECT_TRUE(log().Lines().empty());

    // A declaration moves the places: the group finds them again.
    animator_->AddParameter("Before", Type::Float);
    // IsCrouching turns into a Float, so its bit 2 reads 0 with a warning while IsAiming and
    // Reload keep theirs: 0b111 becomes 0b011 without any write of false.
    animator_->AddParameter("IsCrouching", Type::Float);
    EXPECT_EQ(animator_->GetBools(flags), 0b011u);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'IsCrouching' is a Float, not a Bool."));
    // Results follow the order of the names in the group, not the order in which the parameters
    // were declared.
    const Animator::ParameterGroup<2> floats(std::array<const char*, 2>{"Speed", "IsCrouching"});
    animator_->SetFloat("Speed", 0.5f);
    animator_->SetFloat("IsCrouching", 0.25f);
    std::array<float, 2> read{};
    animator_->GetFloats(floats, std::span<float, 2>(read));
    EXPECT_EQ(read, (std::array<float, 2>{0.5f, 0.25f}));

    // One missing: every use warns, as the handles do.
    log().Clear();
    const Animator::ParameterGroup<2> missing(std::array<const char*, 2>{"IsAiming", "Nope"});
    animator_->GetBools(missing);
    animator_->GetBools(missing);
    // Each of the two reads warns once, for "Nope"; IsAiming is found and stays quiet.
    EXPECT_EQ(log().Lines(LogType::Warning).size(), 2u);
}

TEST_F(AnimatorTest, DeclaringANameAgainReplacesIt) {
    animator_->SetFloat("Speed", 2);
    // The count stays at 4 because the name keeps a single entry, and the 2 written as a Float is
    // not carried over to the Int.
    animator_->AddParameter("Speed", Type::Int);
    EXPECT_EQ(animator_->parameterCount(), 4);
    EXPECT_EQ(animator_->GetInteger("Speed"), 0);
    // Many parameters keep their lookups.
    auto name = [](int i) { return std::string(1, 'P').append(std::to_string(i)); };
    // Forty more on top of the first four, so the lookup has to grow while the earlier names stay
    // reachable.
    for (int i = 0; i < 40; ++i) animator_->AddParameter(name(i), Type::Float);
    for (int i = 0; i < 40; ++i) animator_->SetFloat(name(i), static_cast<float>(i));
    EXPECT_FLOAT_EQ(animator_->GetFloat("P39"), 39.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("P0"), 0.0f);
    EXPECT_TRUE(animator_->GetBool("IsAiming") == false);
    // P0 holds a real 0, which is also what a missing parameter reads as; the empty log is the
    // proof that it was found.
    EXPECT_TRUE(log().Lines().empty());
}

// What a state script saw, as lines.
class TraceScript final : public StateMachineBehaviour {
    FOX_INLINE_CLASS(TraceScript, "Tests.Animation.TraceScript", StateMachineBehaviour)
public:
    std::string tag;
    // Borrowed, not owned: it must be set before the first callback and the list must outlive the
    // script.
    std::vector<std::string>* out = nullptr;
    void OnStateEnter() override { out->push_back(tag + " enter"); }
    void OnStateUpdate(const AnimatorStateInfo& info) override {
        // The cast cuts off the fraction, so a normalized time of 0.5 becomes "50".
        out->push_back(tag + " update " + std::to_string(static_cast<int>(info.normalizedTime * 100)));
    }
    void OnStateExit() override { out->push_back(tag + " exit"); }
    // Copies the tag and the pointer, so a clone is an object of its own but writes into the same
    // list.
    std::shared_ptr<StateMachineBehaviour> Clone() const override {
        return std::make_shared<TraceScript>(*this);
    }
};

class Receiver final : public MonoBehaviour, public IAnimationEventReceiver, public IAnimatorIKReceiver {
    FOX_INLINE_CLASS(Receiver, "Tests.Animation.Receiver", MonoBehaviour, IAnimationEventReceiver,
                     IAnimatorIKReceiver)
public:
    std::vector<std::string> events;
    std::vector<int> passes;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // Notes whether an object came along with the event, not which one.
        events.push_back(e.functionName + ":" + (e.objectReferenceParameter ? "asset" : "none"));
    }
    void OnAnimatorIK(int layer) override {
        passes.push_back(layer);
        // Sets the weight from inside the pass, so that a test can see it still holds after the
        // update.
        GetComponent<Animator>()->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
    }
};

// Idle -> Act on the trigger "Go"; Act (0.5 s, curve "Lift" 0 -> 1, an event at 0.25 s) back to Idle
// at its end; an any-state move to Dead while "Dead" is set; a second layer with an IK pass.
class AnimatorGraphTest : public EngineTest {
protected:
    AnimatorGraphTest() {
        auto act = std::make_shared<AnimationClip>("Act", 0.5f);
        // The curve has the name of the Float parameter declared below, and playing the clip
        // writes the curve's value there.
        act->curves["Lift"] = AnimationCurve::Linear(0, 0, 0.5f, 1);
        // The empty clip is there to be a non-null object reference, which the receiver records as
        // "asset".
        act->events.push_back({0.25f, "Hit", "", std::make_shared<AnimationClip>()});
        act_ = act;
        auto script = std::make_shared<TraceScript>();
        script->tag = "act";
        script->out = &trace_;
        controller_ = std::make_shared<AnimatorController>();
        controller_->parameters = {{"Go", Type::Trigger}, {"Dead", Type::Bool}, {"Lift", Type::Float}};
        AnimatorControllerLayer base{"Base", 1, false, {{"Idle"}, {"Act", act, 1, {script}}, {"Dead"}},
                                     "",     {}};
        // Act leaves without any condition: its exit time of 1, the end of the clip, is all that
        // has to be reached.
        base.transitions = {{"Idle", "Act", {{AnimatorConditionMode::If, "Go"}}},
                            {"Act", "Idle", {}, true, 1},
                            {"", "Dead", {{AnimatorConditionMode::If, "Dead"}}}};
        AnimatorControllerLayer upper{"Weapon_rotation", 0.5f, true, {{"Hold"}}, "", {}};
        controller_->layers = {base, upper};
        object_ = GameObject::Create("Unit");
        animator_ = object_->AddComponent<Animator>();
        receiver_ = object_->AddComponent<Receiver>();
        animator_->set_runtimeAnimatorController(controller_);
    }
    std::string State(int layer = 0) const {
        return std::string(animator_->GetCurrentAnimatorStateInfo(layer).name);
    }

    std::vector<std::string> trace_;
    AnimationClipPtr act_;
    std::shared_ptr<AnimatorController> controller_;
    GameObject* object_ = nullptr;
    Animator* animator_ = nullptr;
    Receiver* receiver_ = nullptr;
};

TEST_F(AnimatorGraphTest, StatesFollowConditionsExitTimesAndCurves) {
    EXPECT_EQ(animator_->layerCount(), 2);
    EXPECT_EQ(animator_->GetLayerIndex("Weapon_rotation"), 1);
    EXPECT_EQ(animator_->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0.5f);
    animator_->Update(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator_->SetTrigger("Go");
    // The step that enters Act adds nothing to its time. That is why the next 0.25 s ends exactly
    // at 0.25 / 0.5 = 0.5 and just reaches the event at 0.25 s.
    animator_->Update(0.1f);
    EXPECT_EQ(State(), "Act");
    EXPECT_FALSE(animator_->GetBool("Go"));  // consumed
    animator_->Update(0.25f);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Half way along a line from 0 to 1.
    EXPECT_FLOAT_EQ(animator_->GetFloat("Lift"), 0.5f);
    EXPECT_EQ(receiver_->events, (std::vector<std::string>{"Hit:asset"}));
    animator_->Update(0.25f);
    EXPECT_EQ(State(), "Idle");
    // The step that enters writes no update line, and the step that reaches the end writes the
    // exit instead of an "update 100".
    EXPECT_EQ(trace_, (std::vector<std::string>{"act enter", "act update 50", "act exit"}));
    animator_->SetBool("Dead", true);
    animator_->Update(0.01f);
    animator_->Update(0.01f);  // no move from Dead to itself
    EXPECT_EQ(State(), "Dead");
    // One pass for each of the six updates, all for layer 1; the base layer has its IK pass off
    // and never shows up.
    EXPECT_EQ(receiver_->passes, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(animator_->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_TRUE(log().Lines().empty());
}

// The animator keeps its receivers between steps: one added or removed later counts from then on.
TEST_F(AnimatorGraphTest, ReceiversAddedOrRemovedLaterCountFromThen) {
    animator_->Update(0.1f);
    auto* late = object_->AddComponent<Receiver>();
    animator_->Update(0.1f);
    // The first receiver saw both updates, the late one just the second.
    EXPECT_EQ(receiver_->passes, (std::vector<int>{1, 1}));
    EXPECT_EQ(late->passes, (std::vector<int>{1}));
    // receiver_ dangles from here on, so the checks below read the late one.
    Object::DestroyImmediate(receiver_);
    animator_->Play("Act");
    // Play starts Act at 0, and 0.3 s carries it past the event at 0.25 s.
    animator_->Update(0.3f);
    EXPECT_EQ(late->passes, (std::vector<int>{1, 1}));
    EXPECT_EQ(late->events, (std::vector<std::string>{"Hit:asset"}));
}

TEST_F(AnimatorGraphTest, EventsAndUpdateModes) {
    animator_->set_fireEvents(false);
    animator_->Play("Act");
    // Time passes the event at 0.25 s just the same, but nobody is told.
    animator_->Update(0.3f);
    EXPECT_TRUE(receiver_->events.empty());
    animator_->Play("Nope");
    EXPECT_TRUE(log().Contains(LogType::Warning, "Animator.Play: State could not be found: Nope"));
    // On the physics step only.
    animator_->updateMode = AnimatorUpdateMode::AnimatePhysics;
    animator_->Play("Idle");
    animator_->SetTrigger("Go");
    // Update without a delta obeys the update mode: here it leaves the graph alone, and Go stays
    // set until FixedUpdate uses it.
    animator_->Update();
    EXPECT_EQ(State(), "Idle");
    animator_->FixedUpdate();
    EXPECT_EQ(State(), "Act");
    // A copy runs its own scripts from the same controller.
    auto* copy = Object::Instantiate(object_)->GetComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    // Compares addresses: the scripts are separate objects even though both animators share the
    // controller.
    EXPECT_NE(copy->GetBehaviours().front(), animator_->GetBehaviours().front());
    EXPECT_EQ(copy->layerCount(), 2);
}

TEST_F(AnimatorGraphTest, OverridesSwapClipsAndKeepTheState) {
    auto over = std::make_shared<AnimatorOverrideController>(controller_);
    over->name = "Sniper";
    // Counts the clips that can be replaced, and Act is the one state that has a clip.
    EXPECT_EQ(over->overridesCount(), 1);
    std::vector<AnimatorOverrideController::ClipPair> pairs;
    over->GetOverrides(pairs);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, act_);
    // A null second means the clip has no replacement yet.
    EXPECT_EQ(pairs[0].second, nullptr);
    auto slow = std::make_shared<AnimationClip>("SlowAct", 2.0f);
    pairs[0].second = slow;
    pairs.emplace_back(std::make_shared<AnimationClip>("Other"), slow);  // not the controller's: ignored
    over->ApplyOverrides(pairs);
    EXPECT_EQ(over->GetOverride(act_), slow);
    animator_->Play("Act");
    animator_->SetBool("Dead", false);
    animator_->set_runtimeAnimatorController(over);
    EXPECT_EQ(State(), "Act");  // same controller below: the state stays
    animator_->Update(0.5f);
    // 0.5 s of the 2 s clip is a quarter; with the clip it replaced, Act would have been at its
    // end.
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

}  // namespace
}  // namespace fox::engine::testing
