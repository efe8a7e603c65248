#pragma once

#include <memory>
#include <string>

#include "cmake/TestPaths.h"
#include "core/effects/ParticleEffect.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/libraries/AudioLibraries.h"
#include "core/libraries/IconLibraries.h"
#include "core/pools/InitialCacheCount.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/UIHolderService.h"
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
#include "engine/scene/GameObject.h"
#include "match-network/prewarm/BattlePreWarmService.h"

namespace fox::matchnet::testing {

// An engine over the shipped content's data assets (references, settings, libraries) with the
// battle prefabs the pre-warm loads registered as small templates, and the services it stands on.
class PreWarmTest : public core::testing::CoreEngineTest {
protected:
    PreWarmTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        core::AudioLibraries::ResetInstance();
        core::IconLibraries::ResetInstance();
        core::VisualEffect::ResetCache();
        RegisterPrefabs();
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        engine::Object::DontDestroyOnLoad(host);
        executor = std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host);
        container().RegisterInstance(bus);
        container().RegisterInstance(executor);
        container().RegisterInstance<core::IResourceLoaderService>(loader);
        container().RegisterInstance(holder);
        pools = std::make_shared<core::UnityComponentPoolContainer>();
        container().BuildUp(*pools);
        pools->LoadService();
        container().RegisterInstance(pools);
    }
    ~PreWarmTest() override {
        service.reset();
        pools->Dispose();
        core::AudioLibraries::ResetInstance();
        core::IconLibraries::ResetInstance();
        core::VisualEffect::ResetCache();
    }

    template <class T>
    void Single(const std::string& path) {
        engine().resources().RegisterPrefab(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
    }
    void RegisterPrefabs() {
        auto& res = engine().resources();
        const std::pair<const char*, core::HitFeedbackType> feedback[] = {
            {"Hit", core::HitFeedbackType::Hit},
            {"Critical", core::HitFeedbackType::Critical},
            {"Kill", core::HitFeedbackType::Kill}};
        for (const auto& [name, type] : feedback)
            res.RegisterPrefab(
                std::string("Prefabs/UI/FeedBack/") + name, [type = type](engine::GameObject& root) {
                    root.AddComponent<core::ApplyDamageResultFeedBackView>()->HitFeedbackType = type;
                });
        Single<core::MarkerWidget>("Prefabs/UI/Marker/UnitMarker");
        Single<core::StripeItemView>("Prefabs/UI/Common/StripeTemplate");
        Single<core::UnitInfoView>("Prefabs/UI/UnitHealth/UnitInfoView");
        Single<core::EventLogView>("Prefabs/UI/Log/EventLog");
        Single<core::AchievementView>("Prefabs/UI/Achievements/Models/BattleAchievement");
        res.RegisterPrefab("Prefabs/Consumable/Models/CONS_FAK.1_HP", [](engine::GameObject&) {});
        res.RegisterPrefab("Prefabs/Unit/Models/Armature", [](engine::GameObject&) {});
        res.RegisterPrefab("Prefabs/Weapons/Models/RIFLE_AR", [](engine::GameObject&) {});
        for (core::SightType type : core::kSightTypes)
            Single<core::SightView>(std::string("Prefabs/UI/Sights/") + core::SightTypeName(type));
        Single<core::TrajectoryPredictionView>("Prefabs/ProtoVfx/Trajectory/TrajectoryPredictionView");
        Single<core::TrajectoryHitPointVfxView>("Prefabs/ProtoVfx/Trajectory/TrajectoryHitPointVfxView");
        Single<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas");
        res.RegisterPrefab("Prefabs/Effects/Impact", [](engine::GameObject& root) {
            root.AddComponent<core::InitialCacheCount>()->Count = 120;
            root.AddComponent<core::ParticleEffect>();
        });
    }

    std::shared_ptr<BattlePreWarmService> Start() {
        service = std::make_shared<BattlePreWarmService>();
        container().BuildUp(*service);
        service->LoadService();
        return service;
    }
    // Steps frames until the general pass is done; the frames it took.
    int StepUntilPreWarmed(int limit = 200) {
        int frames = 0;
        while (!service->PreWarmed() && frames < limit) {
            step().Step();
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::ICoroutineExecutor> executor;
    std::shared_ptr<core::ResourceLoaderService> loader = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<core::UIHolderService> holder = std::make_shared<core::UIHolderService>();
    std::shared_ptr<core::UnityComponentPoolContainer> pools;
    std::shared_ptr<BattlePreWarmService> service;
};

}  // namespace fox::matchnet::testing
