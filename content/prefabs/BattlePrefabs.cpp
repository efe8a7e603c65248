#include "content/prefabs/BattlePrefabs.h"

#include "content/prefabs/UnitPrefabs.h"

#include <string>

#include "core/effects/ParticleEffect.h"
#include "core/pools/InitialCacheCount.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/battle/AchievementView.h"
#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "core/ui/battle/EventLogView.h"
#include "core/ui/battle/MarkerWidget.h"
#include "core/ui/battle/SightView.h"
#include "core/ui/battle/StripeItemView.h"
#include "core/ui/battle/TrajectoryHitPointVfxView.h"
#include "core/ui/battle/TrajectoryPredictionView.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"

namespace fox::content {

namespace {

template <class T>
void Single(engine::ResourceStore& resources, const std::string& path) {
    resources.RegisterPrefab(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

void Feedback(engine::ResourceStore& resources, const std::string& name, core::HitFeedbackType type) {
    resources.RegisterPrefab("Prefabs/UI/FeedBack/" + name, [type](engine::GameObject& root) {
        root.AddComponent<core::ApplyDamageResultFeedBackView>()->HitFeedbackType = type;
    });
}

void Effect(engine::ResourceStore& resources, const std::string& name, int count) {
    resources.RegisterPrefab("Prefabs/Effects/" + name, [count](engine::GameObject& root) {
        auto* particles = engine::GameObject::Create("Particles", root.transform());
        particles->AddComponent<engine::ParticleSystem>()->set_startLifetime(0.5f);
        root.AddComponent<core::InitialCacheCount>()->Count = count;
        root.AddComponent<core::ParticleEffect>();
    });
}

}  // namespace

void RegisterBattlePrefabs(engine::ResourceStore& resources) {
    RegisterUnitPrefabs(resources);
    Feedback(resources, "HitFeedback", core::HitFeedbackType::Hit);
    Feedback(resources, "CriticalFeedback", core::HitFeedbackType::Critical);
    Feedback(resources, "ArmorBreakFeedback", core::HitFeedbackType::ArmorBreak);
    Feedback(resources, "KillFeedback", core::HitFeedbackType::Kill);

    Single<core::MarkerWidget>(resources, "Prefabs/UI/Marker/UnitMarker");
    Single<core::StripeItemView>(resources, "Prefabs/UI/Common/StripeTemplate");
    Single<core::UnitInfoView>(resources, "Prefabs/UI/UnitHealth/UnitInfoView");
    Single<core::EventLogView>(resources, "Prefabs/UI/Log/EventLog");
    // Behind the reference assets of the same folders.
    Single<core::AchievementView>(resources, "Prefabs/UI/Achievements/Models/BattleAchievement");
    resources.RegisterPrefab("Prefabs/Consumable/Models/CONS_FAK.1_HP", [](engine::GameObject& root) {
        engine::GameObject::Create("Kit", root.transform());
    });
    resources.RegisterPrefab("Prefabs/Unit/Models/Armature", [](engine::GameObject& root) {
        auto* hips = engine::GameObject::Create("Hips", root.transform());
        auto* spine = engine::GameObject::Create("Spine", hips->transform());
        engine::GameObject::Create("Head", spine->transform());
    });

    resources.RegisterPrefab("Prefabs/Weapons/Models/RIFLE_AR", [](engine::GameObject& root) {
        engine::GameObject::Create("Barrel", root.transform());
        engine::GameObject::Create("Magazine", root.transform());
    });

    for (core::SightType type : core::kSightTypes)
        Single<core::SightView>(resources, std::string("Prefabs/UI/Sights/") + core::SightTypeName(type));
    Single<core::TrajectoryPredictionView>(resources, "Prefabs/ProtoVfx/Trajectory/TrajectoryPredictionView");
    Single<core::TrajectoryHitPointVfxView>(resources,
                                            "Prefabs/ProtoVfx/Trajectory/TrajectoryHitPointVfxView");
    Single<core::PanelsContainer>(resources, "Prefabs/UI/Builds/GameCanvas");

    Effect(resources, "BulletImpact", 30);
    Effect(resources, "MuzzleFlash", 20);
    Effect(resources, "GrenadeExplosion", 5);
}

}  // namespace fox::content
