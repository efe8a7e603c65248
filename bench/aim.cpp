// links: fox_battle fox_core fox_engine fox_runtime fox_bench
// One frame of what makes ten units fire by themselves (5 against 5): every unit's detection (its rays
// through the ray-cast queue and their results read), the local player's aim assist and every unit's
// auto-shoot step, against the same rays cast through the physics interface alone plus a plain loop of
// the same dot products, in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/aim/assist/AimAssistController.h"
#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/aim/BaseRail.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/detection/UnitDetectionController.h"
#include "battle/weapons/auto-shoot/AutoShootControllers.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/time/Time.h"

namespace {

using namespace fox;
using engine::Vector3;

// Keep this even: the teams and the rows below are both built from half of it.
constexpr int kUnits = 10;

// One unit's two data groups, which share most of their records, and the transform its rays start
// from. The scene owns the transform, so the pointer is good only while the engine lives.
struct Unit {
    std::shared_ptr<matchnet::protocol::AimDataGroup> aim =
        std::make_shared<matchnet::protocol::AimDataGroup>();
    std::shared_ptr<battle::weapons::AutoShootDataGroup> shoot =
        std::make_shared<battle::weapons::AutoShootDataGroup>();
    engine::Transform* camera = nullptr;
};

// Members are destroyed in reverse order, so the controllers and the stepper go before the engine
// and the clock they work with. Keep the engine declared above them.
struct Match {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ManualStepper> stepper;
    // Sized once and not grown later, so the reference taken to a unit in the loop stays valid.
    std::vector<Unit> units = std::vector<Unit>(kUnits);
    // One slot per unit, empty at first and filled in the loop. The detection controllers share
    // this one list, so each can reach the units built after it.
    std::shared_ptr<battle::detection::UnitDetectionController::ContainerMap> containers =
        std::make_shared<battle::detection::UnitDetectionController::ContainerMap>(kUnits);
    std::vector<std::shared_ptr<battle::detection::UnitDetectionController>> detection;
    std::vector<std::shared_ptr<battle::weapons::AutoShootController>> triggers;
    std::shared_ptr<battle::aim::AimAssistController> assist;

    Match() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<engine::Engine>(options);
        stepper = std::make_unique<engine::ManualStepper>(*engine, *clock);
        // Has to come before the units are built, since they look up their layers by name.
        core::gameplay::LayerUtils::ApplyProjectLayers(engine->layers());
        auto aimSettings = std::make_shared<battle::aim::AimSettings>();
        auto focus = std::make_shared<battle::aim::FocusSystemSettings>();
        auto visibility = std::make_shared<battle::detection::VisibilitySettings>();
        auto assistSettings = std::make_shared<battle::aim::AimAssistSettings>();
        assistSettings->DynamicAssistForce = assistSettings->DynamicAssistIdleCoeff = 0.5f;
        assistSettings->StaticAssistForce = assistSettings->StaticAssistMaxDelta = 0.5f;
        auto autoShoot = std::make_shared<battle::AutoShootSettings>();
        for (int i = 0; i < kUnits; ++i) {
            // Units 0 to 4 are team 0, units 5 to 9 team 1.
            const std::uint8_t team = i < kUnits / 2 ? 0 : 1;
            // Spreads each team from -4 to 4 in steps of 2: unit 0 stands at -4, unit 7 at 0, unit
            // 9 at 4.
            const float x = static_cast<float>(i % (kUnits / 2)) * 2.0f - 4.0f;
            Unit& u = units[static_cast<std::size_t>(i)];
            auto* root = engine::GameObject::Create("Unit");
            // Layers are given from the point of view of team 0, the team of the local player,
            // unit 0.
            root->set_layer(engine::LayerMask::NameToLayer(team == 0
                                                               ? core::gameplay::LayerUtils::LayerNameAlly
                                                               : core::gameplay::LayerUtils::LayerHostile));
            // The rows stand 15 apart, and the half turn of team 1 makes them face each other.
            root->transform()->set_position({x, 0, team == 0 ? 0.0f : 15.0f});
            root->transform()->set_rotation(engine::Quaternion::Euler(0, team == 0 ? 0.0f : 180.0f, 0));
            root->AddComponent<battle::UnitRootView>();
            auto* capsule = root->AddComponent<engine::CapsuleCollider>();
            // With a height of 1.5 and its centre at 0.75 the capsule reaches from the ground to
            // 1.5. The camera at 1.6 is just above it, so a unit's rays start outside its own
            // collider.
            capsule->set_center({0, 0.75f, 0});
            capsule->set_height(1.5f);
            // Adds a child of the root at the given height, so the point moves and turns with the
            // unit.
            auto point = [root](float height) {
                auto* o = engine::GameObject::Create("Point", root->transform());
                o->transform()->set_localPosition({0, height, 0});
                return o;
            };
            auto* host = point(1.6f);
            host->AddComponent<battle::CameraHostView>();
            u.camera = host->transform();
            point(0.9f)->AddComponent<battle::aim::AimHipsTargetView>();
            point(1.35f)->AddComponent<battle::aim::ChestCameraTargetView>();
            point(1.1f)->AddComponent<battle::aim::MiddleFollowView>();
            auto* railObject = point(0);
            auto* rail = railObject->AddComponent<battle::aim::BaseRail>();
            rail->RailStart = point(0.9f)->transform();
            rail->RailEnd = point(1.35f)->transform();
            // Called by hand, and only once both ends of the rail are set.
            rail->OnValidate();

            auto& a = *u.aim;
            // The ids run 0, 10, 20 up to 90, so an id is not the same as the unit's place in the
            // lists.
            a.IdData = std::make_shared<shared::protocol::IdIntData>(i * 10);
            a.ViewData =
                std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root));
            // Answers true for every unit, so all ten are simulated here; only unit 0 is also the
            // current client, set further down.
            a.LocalData = std::make_shared<shared::protocol::LocalData>(
                shared::protocol::Provider<bool()>([] { return true; }));
            a.TeamData = std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([] { return true; }));
            a.DeathData = std::make_shared<shared::protocol::DeathData>(false);
            a.LookRotationData = std::make_shared<shared::protocol::LookRotationData>();
            // The look angle repeats the root's rotation, so each unit looks straight at the other
            // row.
            a.LookRotationData->GameCameraRotation->SetHorizontalAngle(team == 0 ? 0.0f : 180.0f);
            a.LookRotationData->XInput = 0.3f;
            a.ShootData = std::make_shared<shared::protocol::ShootData>();
            // Well beyond the farthest enemy: 8 to the side and 15 ahead is a distance of 17.
            a.ShootData->WeaponRange = [] { return 40.0f; };
            a.EnemyDetectionData = std::make_shared<matchnet::protocol::EnemyDetectionData>();
            // One entry per unit, in place before a controller works on the list.
            a.EnemyDetectionData->PlayersInView.resize(kUnits);
            a.UIScaleData = std::make_shared<matchnet::protocol::UIScaleData>();
            a.GlowData = std::make_shared<shared::protocol::GlowData>();
            a.CurrentClientData = std::make_shared<shared::protocol::CurrentClientData>(i == 0);
            a.AimAssistanceData = std::make_shared<shared::protocol::AimAssistanceData>();
            auto& s = *u.shoot;
            // The same objects, not copies: what detection and aim assist write for a unit is what
            // its auto-shoot step reads.
            s.IdData = a.IdData;
            s.LocalData = a.LocalData;
            s.DeathData = a.DeathData;
            s.ShootData = a.ShootData;
            s.AimAssistanceData = a.AimAssistanceData;
            s.EnemyDetectionData = a.EnemyDetectionData;
            s.AutoShootData = std::make_shared<shared::protocol::AutoShootData>();
            (*containers)[static_cast<std::size_t>(i)] =
                std::make_shared<battle::detection::UnitDetectionContainer>(u.aim);
            detection.push_back(std::make_shared<battle::detection::UnitDetectionController>(
                u.aim, nullptr, kUnits, containers, i == 0, aimSettings, focus, visibility));
            triggers.push_back(
                std::make_shared<battle::weapons::AutoShootController>(u.shoot, autoShoot, nullptr));
        }
        // In a loop of its own, because only now are all the containers filled. Inside the loop
        // above, unit 0 would have met nine empty slots.
        for (auto& d : detection) d->Prepare();
        assist = std::make_shared<battle::aim::AimAssistController>(units[0].aim, assistSettings, nullptr,
                                                                    nullptr);
        // Leaves the frame count odd: if the first step lands on an even count, a second one
        // follows. The benchmark steps no further, so the timed runs all share this frame count.
        stepper->Step();
        if (engine::Time::frameCount() % 2 == 0) stepper->Step();
    }
};

void BM_AimFrameAgainstRaysAndDots(benchmark::State& state) {
    Match m;
    std::vector<engine::RaycastCommand> commands;
    std::vector<engine::RaycastHit> results;
    // Joins the auto-shoot and visibility layers, so one baseline ray tests what the two kinds of
    // ray test between them.
    const int mask = core::gameplay::LayerUtils::GetRayCastAutoShootLayerMask(true) |
                     core::gameplay::LayerUtils::GetLayerForVisibility();
    // The order matters: containers are refreshed before detection uses them, and the queued rays
    // are run before the assist and the triggers act on the detection data.
    auto ours = [&] {
        for (const auto& c : *m.containers) c->Refresh();
        for (const auto& d : m.detection) d->UpdateController();
        battle::RayCastJobUtils::ExecuteQueuedRayCasts();
        m.assist->UpdateController();
        for (const auto& t : m.triggers) t->FixedUpdateController();
        return static_cast<long long>(m.units[0].aim->EnemyDetectionData->EnemiesInViewCount);
    };
    auto baseline = [&] {
        // The same rays (two at each enemy ahead) through the physics batch, and the same dots.
        commands.clear();
        float dots = 0;
        for (std::size_t i = 0; i < m.units.size(); ++i) {
            const Vector3 from = m.units[i].camera->position();
            const Vector3 forward = m.units[i].camera->forward();
            for (const auto& target : m.detection[i]->Units()) {
                const Vector3 d1 = (target->BaseRail->StartPoint() - from).normalized();
                const Vector3 d2 = (target->BaseRail->EndPoint() - from).normalized();
                const float dot = Vector3::Dot(d1, forward);
                dots += dot;
                // Skips targets more than 60 degrees off the view direction. The widest pair, from
                // -4 to 4 across the gap, still has about 15/17 or 0.88, so all enemies ahead get
                // their two rays.
                if (dot < 0.5f) continue;
                commands.push_back({from, d1, 500.0f, mask});
                commands.push_back({from, d2, 500.0f, mask});
            }
        }
        // One result for each command. Both lists live outside the lambda and keep their capacity,
        // so later runs do not need to allocate for them.
        results.resize(commands.size());
        engine::Physics::RaycastBatch(commands, results);
        benchmark::DoNotOptimize(results.data());
        // Returning the sum gives the dot products a use, so the compiler cannot drop them.
        return static_cast<long long>(dots);
    };
    ours();  // sizes the queue
    // Once more with the queue at its size, so that first-time work stays out of the timing.
    ours();
    fox::bench::TimeAgainstBaseline(state, 1, "allocs_per_frame", ours, baseline);
    // Guards the meaning of the numbers: if unit 0 saw or targeted nobody, the run would have
    // skipped much of the work it is meant to time.
    if (m.units[0].aim->EnemyDetectionData->EnemiesInViewCount == 0) state.SkipWithError("nobody was seen");
    if (!m.units[0].aim->EnemyDetectionData->EnemyTargeted.Value())
        state.SkipWithError("nobody was targeted");
}
// The reported time is the one the benchmark sets itself, not the span of the whole loop, which
// also covers the baseline.
BENCHMARK(BM_AimFrameAgainstRaysAndDots)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
