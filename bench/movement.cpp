// links: fox_battle fox_bench
// One frame of the movement controllers (the frame, fixed-step and late passes) of 20 units, six
// controllers each, against one frame of virtual calls over 120 plain objects doing the same
// arithmetic on plain fields: the input source, the damage and crouch factors, the run test and
// node timer, the locomotion smoothing of five floats and three direct writes, the ground timer and
// the crouch node's smoothing. The character controllers are disabled, so the providers stop at
// their check, as they would on a stub, and no physics runs. Heap allocations per frame are counted.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/movement/CrouchNodeView.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/movement/animator/UnitMovementAnimatorController.h"
#include "battle/movement/controllers/FpsCrouchController.h"
#include "battle/movement/controllers/GroundController.h"
#include "battle/movement/controllers/MovementBuffController.h"
#include "battle/movement/controllers/MovementController.h"
#include "battle/movement/controllers/MovementInputController.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/SpeedProvider.h"
#include "shared-logic/data/IdIntData.h"

namespace {

using namespace fox;
using battle::movement::MovementController;

constexpr int kUnits = 20;

// Builds one unit: its scene objects first, then the records that point at them. The crouch node's
// view is added to the root view before UnitViewData is made from the root.
std::shared_ptr<battle::MovementDataGroup> MakeGroup(int id) {
    auto* root = engine::GameObject::Create("Unit");
    auto* rootView = root->AddComponent<battle::UnitRootView>();
    root->AddComponent<matchnet::SpeedProvider>();
    auto* cc = root->AddComponent<engine::CharacterController>();
    cc->set_enabled(false);
    auto* node = engine::GameObject::Create("CrouchNode");
    node->transform()->SetParent(root->transform());
    rootView->AddView(node->AddComponent<battle::movement::CrouchNodeView>());
    auto* body = engine::GameObject::Create("TPV");
    body->transform()->SetParent(root->transform());
    auto* animator = body->AddComponent<engine::Animator>();
    // The parameters are added before AnimatorCachedParameters joins the object, so the names
    // already exist when that component starts.
    for (const char* name : {"Horizontal", "Vertical", "Input", "RotationXInput", "RotationVertical",
                             "Height", "VerticalVelocity", "ColliderHeight"})
        animator->AddParameter(name, engine::AnimatorControllerParameterType::Float);
    animator->AddParameter("IsGrounded", engine::AnimatorControllerParameterType::Bool);
    body->AddComponent<matchnet::AnimatorCachedParameters>();
    auto group = std::make_shared<battle::MovementDataGroup>();
    group->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    group->DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
    group->GroundData = std::make_shared<shared::protocol::GroundData>();
    // Ids are multiples of 10 starting at 0, so the first unit is the current client and the other
    // 19 are not.
    group->CurrentClientData = std::make_shared<shared::protocol::CurrentClientData>(id == 0);
    // The plain unit starts from the same 0.3 and 0.9, so both sides begin with equal input.
    group->MoveData = std::make_shared<shared::protocol::MoveData>(shared::protocol::Vector(0.3f, 0.9f));
    group->ViewData =
        std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root));
    group->LocalData = std::make_shared<shared::protocol::LocalData>(
        shared::protocol::Provider<bool()>([] { return true; }));
    group->DeathData = std::make_shared<shared::protocol::DeathData>(false);
    group->NavigationData = std::make_shared<shared::protocol::NavigationData>();
    group->LookRotationData = std::make_shared<shared::protocol::LookRotationData>();
    group->BotData = std::make_shared<shared::protocol::BotData>();
    group->ShootData = std::make_shared<shared::protocol::ShootData>();
    group->AnimatorsData = std::make_shared<matchnet::protocol::AnimatorsData>();
    group->AnimatorsData->Animators.push_back(
        battle::MakeAnimatorData(matchnet::protocol::AnimatorType::ThirdPerson, animator));
    group->CharacterControllerData = battle::MakeCharacterControllerData(cc);
    group->StateData = std::make_shared<shared::protocol::StateData>();
    return group;
}

// The same work on plain fields, one class per controller.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update(float) {}
    virtual void Fixed(float) {}
    virtual void Late(float) {}
};
// State shared by the six objects of one unit, in place of the data group. Results pass between
// them through these fields: PlainMovement writes running in the update pass and PlainAnimator
// reads it in the late pass of the same frame.
struct PlainUnit {
    float x = 0.3f, y = 0.9f, damage = 1, crouch = 1, fixedTime = 0, now = 0, timePassed = 0, ground = 0;
    bool grounded = false, crouching = false, running = false;
    std::array<float, 5> floats{}, vels{}, previous{};
    std::array<float, 3> direct{};
    float node = 1.6f, nodeVel = 0, ignoreMul = 0;
};
struct PlainInput final : Plain {
    PlainUnit* u;
    explicit PlainInput(PlainUnit* unit) : u(unit) {}
    // The constants make the starting input a fixed point: 0.3 * 0.5 + 0.15 is 0.3 and 0.9 * 0.5 +
    // 0.45 is 0.9. The arithmetic runs each frame while the input stays put, apart from rounding.
    void Fixed(float) override { u->x = u->x * 0.5f + 0.15f, u->y = u->y * 0.5f + 0.45f; }
};
struct PlainBuff final : Plain {
    PlainUnit* u;
    explicit PlainBuff(PlainUnit* unit) : u(unit) {}
    void Update(float dt) override {
        u->now += dt;
        // Ramps from 1 towards 0.5 over the 0.8 s before fixedTime: with fixedTime 1 and now 0.6,
        // half the ramp is done and the factor is 0.75. Here fixedTime stays 0 and now is above it
        // from the first update, so the factor is 1.
        u->damage = u->now <= u->fixedTime ? 1 + (0.5f - 1) * ((u->now - (u->fixedTime - 0.8f)) / 0.8f) : 1;
        u->crouch = u->crouching ? 1.0f : 1.0f;
    }
};
struct PlainMovement final : Plain {
    PlainUnit* u;
    explicit PlainMovement(PlainUnit* unit) : u(unit) {}
    void Update(float dt) override {
        // Counts up to 0.15 s and then starts over, about every tenth frame at 60 frames per
        // second.
        if (u->timePassed < 0.15f)
            u->timePassed += dt;
        else
            u->timePassed = 0;
        // Running needs a mostly forward input. With 0.3 and 0.9 the limit is 1.11, so these units
        // walk; with x at 0.2 it would be 0.74 and they would run.
        u->running = u->y > std::fabs(u->x) * 3.7f;
    }
};
// One step of a critically damped spring from c towards t, with a smoothing time of 0.4 s. The
// factor k approximates exp(-omega * dt) by a polynomial, and vel carries the speed to the next
// call, so each smoothed value needs its own. From 0 towards 1 at rest, a step of 1/60 s gives
// about 0.003 and leaves vel near 0.38.
float Smooth(float c, float t, float& vel, float dt) {
    const float omega = 2.0f / 0.4f, x = omega * dt,
                k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = c - t, m = (vel + omega * d) * dt;
    vel = (vel - omega * m) * k;
    float next = t + (d + m) * k;
    // Catches a step that lands past the target from either side: going from 0 to 1, a result of
    // 1.02 becomes 1 and the speed is cleared. Without this the value could swing around the
    // target.
    if ((t - c > 0) == (next > t)) next = t, vel = 0;
    return next;
}
struct PlainAnimator final : Plain {
    PlainUnit* u;
    explicit PlainAnimator(PlainUnit* unit) : u(unit) {}
    void Late(float dt) override {
        // Going through the angle scales the input to length 1: (0.3, 0.9) gives a sine of about
        // 0.949 and a cosine of about 0.316.
        const float theta = std::atan2(u->y, u->x);
        const float targets[5] = {std::sin(theta), std::cos(theta), u->running ? 1.0f : 0.1f, 0,
                                  0.4f * u->ignoreMul};
        // Rises by half the frame time and reaches its cap of 1 after 2 s. The targets above were
        // computed with the value before this step, so the first frame aims the fifth float at 0.
        u->ignoreMul = std::fmin(1.0f, u->ignoreMul + dt * 0.5f);
        for (int i = 0; i < 5; ++i) {
            // A float within 0.001 of its target is left where it is, so 0.9995 on the way to 1
            // stays 0.9995. Once the values settle, a frame costs mostly these comparisons and not
            // the smoothing.
            if (std::fabs(u->previous[i] - targets[i]) < 0.001f || u->floats[i] == targets[i]) continue;
            u->floats[i] = Smooth(u->floats[i], targets[i], u->vels[i], dt);
            u->previous[i] = u->floats[i];
        }
        u->direct = {u->grounded ? 1.0f : 0.0f, 0, 0};
    }
};
struct PlainGround final : Plain {
    PlainUnit* u;
    explicit PlainGround(PlainUnit* unit) : u(unit) {}
    void Fixed(float dt) override {
        // The timer starts over once it passes 0.2 s, after about 13 steps of 1/60 s.
        u->ground += dt;
        if (u->ground > 0.2f) u->ground = 0;
    }
};
struct PlainCrouch final : Plain {
    PlainUnit* u;
    explicit PlainCrouch(PlainUnit* unit) : u(unit) {}
    void Update(float dt) override {
        // Nothing here sets crouching, so the target is 1.6, where the node already is. The
        // smoothing is computed in full each frame and returns the same height.
        u->node = Smooth(u->node, u->crouching ? -0.53f : 1.6f, u->nodeVel, dt);
    }
};

void BM_MovementFrame(benchmark::State& state) {
    engine::Engine::Options options;
    options.clock = std::make_shared<engine::ManualClock>();
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    auto movement = std::make_shared<battle::MovementSettings>();
    auto buff = std::make_shared<battle::MovementBuffSettings>();
    auto animator = std::make_shared<battle::AnimatorSettings>();
    auto ground = std::make_shared<battle::GroundCheckSettings>();
    auto bus = std::make_shared<core::SignalBus>();
    battle::DataControllersProcessor processor([] { return true; }, kUnits);
    std::vector<std::shared_ptr<battle::MovementDataGroup>> groups;
    for (int i = 0; i < kUnits; ++i) {
        auto group = MakeGroup(i * 10);
        groups.push_back(group);
        // The key must be the id given to MakeGroup. The six controllers of a unit share one
        // group, just as the six plain objects share one PlainUnit.
        processor.SetupControllers(
            i * 10, {std::make_shared<battle::movement::MovementInputController>(group, nullptr, nullptr),
                     std::make_shared<battle::movement::MovementBuffController>(group, nullptr, buff, bus),
                     std::make_shared<MovementController>(group, movement, nullptr, nullptr, bus),
                     std::make_shared<battle::movement::UnitMovementAnimatorController>(group, animator,
                                                                                        nullptr, bus),
                     std::make_shared<battle::movement::GroundController>(group, nullptr, ground),
                     std::make_shared<battle::movement::FpsCrouchController>(group, nullptr, movement)});
    }
    core::UnityEventProvider events;
    // Subscribed once all units are set up; from here on, the calls on events in the timed lambda
    // drive every controller.
    processor.SubscribeTicks(events);

    // Sized once and not grown afterwards, because the plain objects keep pointers to the elements
    // and a reallocation would leave them dangling.
    std::vector<PlainUnit> units(kUnits);
    std::vector<std::unique_ptr<Plain>> plain;
    for (auto& u : units) {
        plain.push_back(std::make_unique<PlainInput>(&u));
        plain.push_back(std::make_unique<PlainBuff>(&u));
        plain.push_back(std::make_unique<PlainMovement>(&u));
        plain.push_back(std::make_unique<PlainAnimator>(&u));
        plain.push_back(std::make_unique<PlainGround>(&u));
        plain.push_back(std::make_unique<PlainCrouch>(&u));
    }
    const float dt = 1.0f / 60.0f;
    bench::TimeAgainstBaseline(
        state, 1, "allocs_per_frame",
        [&] {
            // Update, fixed, late: the baseline runs its passes in the same order, so values cross
            // between passes alike on both sides.
            events.Update();
            events.FixedUpdate();
            events.LateUpdate();
            return static_cast<long long>(groups[3]->MoveData->Vector.x * 1000);
        },
        [&] {
            for (const auto& p : plain) p->Update(dt);
            for (const auto& p : plain) p->Fixed(dt);
            for (const auto& p : plain) p->Late(dt);
            // Makes the compiler assume the fields are read here, so it cannot drop the plain
            // stores that nothing else uses.
            benchmark::ClobberMemory();
            return static_cast<long long>(units[3].floats[0] * 1000);
        });
    // events is declared after processor and so is destroyed before it. Disposing here ends the
    // processor's work while events and the engine are still alive.
    processor.Dispose();
}
BENCHMARK(BM_MovementFrame)->UseManualTime();

}  // namespace
