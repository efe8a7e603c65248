#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

using Type = AnimatorControllerParameterType;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator_ = GameObject::Create("Unit")->AddComponent<Animator>();
        AnimatorControllerParameter speed;
        speed.name = "Speed";
        speed.type = Type::Float;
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
    step().StepFrames(3, 0.02);
    EXPECT_TRUE(animator_->IsTriggerSet(reload));
    EXPECT_TRUE(animator_->GetBool("Reload"));
    animator_->ResetTrigger(reload);
    EXPECT_FALSE(animator_->IsTriggerSet(reload));
}

TEST_F(AnimatorTest, MissingOrMistypedParametersWarnAndReadAsZero) {
    EXPECT_FLOAT_EQ(animator_->GetFloat("Nope"), 0.0f);
    animator_->SetFloat("GunId", 3.0f);
    EXPECT_EQ(animator_->GetInteger("GunId"), 0);
    EXPECT_FALSE(animator_->GetBool("Speed"));
    EXPECT_TRUE(log().Contains(
        LogType::Warning,
        "Parameter 'Hash " + std::to_string(Animator::StringToHash("Nope")) + "' does not exist."));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'GunId' is a Int, not a Float."));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Parameter 'Speed' is a Float, not a Bool."));
}

TEST_F(AnimatorTest, DeclaringANameAgainReplacesIt) {
    animator_->SetFloat("Speed", 2);
    animator_->AddParameter("Speed", Type::Int);
    EXPECT_EQ(animator_->parameterCount(), 4);
    EXPECT_EQ(animator_->GetInteger("Speed"), 0);
    // Many parameters keep their lookups.
    auto name = [](int i) { return std::string(1, 'P').append(std::to_string(i)); };
    for (int i = 0; i < 40; ++i) animator_->AddParameter(name(i), Type::Float);
    for (int i = 0; i < 40; ++i) animator_->SetFloat(name(i), static_cast<float>(i));
    EXPECT_FLOAT_EQ(animator_->GetFloat("P39"), 39.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("P0"), 0.0f);
    EXPECT_TRUE(animator_->GetBool("IsAiming") == false);
    EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace fox::engine::testing
