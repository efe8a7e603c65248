// links: fox_battle fox_bench
// One 8-ray shot that hits a unit, without the physics cast: its 8 directions from the spread, the
// results of its rays and their damage records, against 8 Box-Muller pairs, 16 quaternion rotations
// and 8 hash-map finds in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <unordered_map>
#include <vector>

#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/common/weapons/RaycastRootView.h"
#include "battle/weapons/shoot/ShootController.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace {

using namespace fox;
using engine::Vector3;

// The NumberOfRays setting in Range returns 8 on its own and the baseline's key uses i % 8, so a
// new ray count has to be changed in those places as well as here.
constexpr int kRays = 8;

// The damage record and the group record share the Id "SHOTGUN" and travel in one definition list.
// The item carries that list next to its own id, 3.
std::shared_ptr<shared::protocol::Item> Gun() {
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Id = std::string("SHOTGUN");
    damage->Damage = std::make_shared<shared::ComplexValue>(12.0f, 0.0f, 0.0f);
    damage->HeadDamageMod = std::make_shared<shared::ComplexValue>(2.0f, 0.0f, 0.0f);
    damage->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 0.0f, 0.0f);
    auto group = std::make_shared<shared::ItemGroupDef>();
    group->Id = std::string("SHOTGUN");
    group->Group = std::string("Weapon/Ranged/Primary/Shotgun");
    auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{damage, group});
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(3),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions)});
}

// Members are destroyed in reverse order, so the hits and the controller go before the engine, and
// the engine goes before this struct's hold on the clock.
struct Range {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<battle::weapons::ShootDataGroup> group =
        std::make_shared<battle::weapons::ShootDataGroup>();
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> weapon =
        std::make_shared<matchnet::protocol::WeaponDataGroup>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::unique_ptr<battle::weapons::ShootController> controller;
    std::vector<engine::RaycastHit> hits;

    Range() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        // The engine is made before the first GameObject, and both scene objects below are created
        // while it is alive.
        engine = std::make_unique<engine::Engine>(options);
        auto* root = engine::GameObject::Create("Shooter");
        root->AddComponent<battle::weapons::RaycastRootView>();
        // The shooter is unit 10 and the enemy below is unit 21, so the shot never lands on its
        // own shooter.
        group->IdData = std::make_shared<shared::protocol::IdIntData>(10);
        group->ViewData =
            std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root));
        group->ShootData = std::make_shared<shared::protocol::ShootData>();
        group->MoveData = std::make_shared<shared::protocol::MoveData>();
        group->DriverData =
            std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
        // The shoot settings are functions, not plain values, so they are filled with lambdas that
        // return constants and every shot sees the same numbers.
        auto& shoot = *group->ShootData;
        shoot.NumberOfRays = [] { return 8.0f; };
        shoot.MinSpreadRadius = [] { return 3.0f; };
        shoot.SpreadHeatOnGunshot = [] { return 0.5f; };
        shoot.MaxHeatSpread = [] { return 6.0f; };
        shoot.DamageRange = [] { return 40.0f; };
        // The factor falls in a straight line: 1 at t = 0, 0.75 at t = 0.5 and 0.5 at t = 1.
        shoot.DamageDistribution = [](float t) { return 1.0f - 0.5f * t; };
        weapon->ItemEquipmentData = std::make_shared<battle::WeaponItemEquipmentData>();
        weapon->ItemEquipmentData->SetActiveItem(
            std::make_shared<matchnet::protocol::WeaponConstructData>(Gun(), matchnet::protocol::ItemList{}));
        controller = std::make_unique<battle::weapons::ShootController>(
            group, weapon, bus, nullptr, std::make_shared<battle::DamageSettings>(),
            std::make_shared<battle::weapons::ShotRandom>(7u));

        auto* enemy = engine::GameObject::Create("Enemy");
        auto* data = enemy->AddComponent<battle::DataContainer>();
        data->AddData(std::make_shared<shared::protocol::IdIntData>(21));
        data->AddData(std::make_shared<shared::protocol::DeathData>(false));
        data->AddData(std::make_shared<shared::protocol::HealthData>());
        // The collider sits on a child, while the unit's data is in the DataContainer of the
        // parent. The way from a hit to the unit's records therefore leads up the hierarchy.
        auto* bone = engine::GameObject::Create("Chest");
        bone->transform()->SetParent(enemy->transform(), false);
        auto* box = bone->AddComponent<engine::BoxCollider>();
        bone->AddComponent<battle::weapons::CriticalPointView>();
        // All eight hits share one collider and one distance, 9.5, well inside the damage range of
        // 40. Only x differs, from 0 to 0.7 in steps of 0.1.
        for (int i = 0; i < kRays; ++i)
            hits.push_back(
                engine::RaycastHit{{0.1f * static_cast<float>(i), 0, 9.5f}, {0, 0, -1}, 9.5f, box});
    }

    // Asks for eight directions, then hands over the prepared hits in place of a cast. The
    // directions do not choose the hits; their x values are summed in thousandths (0.05 adds 50)
    // so that the work has a used result.
    long long Shot() {
        long long sink = 0;
        for (int i = 0; i < kRays; ++i)
            sink += static_cast<long long>(controller->NextShotDirection().x * 1000);
        // Heat gathered up to this point is dropped on every shot, so it cannot pile up over the
        // iterations and widen the later ones. Heat added by OnShotResults would still be there
        // for the next shot's directions.
        group->ShootData->SpreadHeat = 0;
        controller->OnShotResults(hits);
        return sink;
    }
};

void BM_ShotAgainstSamplingAndRotations(benchmark::State& state) {
    Range range;
    // This variable has the same name as the engine namespace. engine::Quaternion below still
    // compiles because a name before :: is looked up without regard to variables.
    std::mt19937 engine(7u);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::unordered_map<int, int> units;
    for (int i = 0; i < 64; ++i) units.emplace(i * 10, i);
    const auto forward = Vector3(0, 0, 1);
    auto baseline = [&] {
        float sum = 0;
        for (int i = 0; i < kRays; ++i) {
            // The distribution covers [0, 1), so 1 - value lies in (0, 1] and the logarithm never
            // gets 0.
            const float u1 = 1.0f - uniform(engine), u2 = uniform(engine);
            const float u3 = 1.0f - uniform(engine), u4 = uniform(engine);
            // Only the sine half of each pair is used, so one angle costs two uniforms: u1 = 0.5
            // and u2 = 0.25 give about 1.18.
            const float a = std::sqrt(-2.0f * std::log(u1)) * std::sin(2.0f * std::numbers::pi_v<float> * u2);
            const float b = std::sqrt(-2.0f * std::log(u3)) * std::sin(2.0f * std::numbers::pi_v<float> * u4);
            const auto qa = engine::Quaternion::AngleAxis(a, Vector3(0, 1, 0));
            const auto qb = engine::Quaternion::AngleAxis(b, Vector3(1, 0, 0));
            sum += (qb * (qa * forward)).x;
            // The keys looked up are 0, 10, ... 70, all among the 64 stored, so each find succeeds
            // and the eight add 28 to the sum.
            auto it = units.find((i % 8) * 10);
            if (it != units.end()) sum += static_cast<float>(it->second);
        }
        benchmark::DoNotOptimize(sum);
        return static_cast<long long>(sum);
    };
    fox::bench::TimeAgainstBaseline(
        state, kRays, "allocs_per_ray", [&] { return range.Shot(); }, baseline);
}
// With manual time the library reports what is passed to SetIterationTime rather than its own
// clock, so the measuring is left to TimeAgainstBaseline.
BENCHMARK(BM_ShotAgainstSamplingAndRotations)->UseManualTime();

}  // namespace
