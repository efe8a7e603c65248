#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"
#include "match-network/prewarm/processors/ApplyDamageFeedbackPreWarmProcessor.h"
#include "match-network/prewarm/processors/BattleNotificationPreWarmProcessor.h"
#include "match-network/prewarm/processors/EventLogPreWarmProcessor.h"
#include "match-network/prewarm/processors/GrenadePreWarmProcessor.h"
#include "match-network/prewarm/processors/LibrariesPreWarmProcessor.h"
#include "match-network/prewarm/processors/MarkersPreWarmProcessor.h"
#include "match-network/prewarm/processors/SharedLogicPreWarmProcessor.h"
#include "match-network/prewarm/processors/SightPreWarmProcessor.h"
#include "match-network/prewarm/processors/UiSpawnPreWarmProcessor.h"
#include "match-network/prewarm/processors/UnitModelPreWarmProcessor.h"
#include "match-network/prewarm/processors/VisualEffectsPreWarmProcessor.h"
#include "match-network/tests/prewarm/PreWarmTestSupport.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::matchnet::testing {
namespace {

class PreWarmProcessorsTest : public PreWarmTest {
protected:
    // Calls LoadNextPart until Loaded; how many calls it took.
    static int StepToLoaded(core::ISmoothLoadable& processor, int limit = 100) {
        int calls = 0;
        while (!processor.Loaded() && calls < limit) {
            processor.LoadNextPart();
            ++calls;
        }
        return calls;
    }
    static int Children(const char* host) {
        auto* object = engine::GameObject::Find(host);
        return object ? object->transform()->childCount() : -1;
    }
};

TEST_F(PreWarmProcessorsTest, FeedbackViewsElevenEachFiveAStep) {
    ApplyDamageFeedbackPreWarmProcessor stepped(loader);
    for (int i = 0; i < 2; ++i) stepped.LoadNextPart();
    int batches = 0;
    while (stepped.currentState() == 2) {
        stepped.LoadNextPart();
        ++batches;
    }
    EXPECT_EQ(batches, 7);
    EXPECT_FALSE(stepped.Loaded());
    stepped.LoadNextPart();
    EXPECT_TRUE(stepped.Loaded());
    EXPECT_EQ(stepped.FeedbackPool()->Objects().size(), 33u);
    EXPECT_EQ(stepped.ResultFeedBackViewsResources().size(), 3u);
    for (auto* view : stepped.FeedbackPool()->Objects()) EXPECT_FALSE(view->gameObject()->activeSelf());

    stepped.Unload();
    EXPECT_EQ(stepped.FeedbackPool(), nullptr);
    ApplyDamageFeedbackPreWarmProcessor forced(loader);
    forced.LoadAll();
    EXPECT_EQ(forced.FeedbackPool()->Objects().size(), 33u);
}

TEST_F(PreWarmProcessorsTest, TakingAccessorsHandOutEachInstanceOnce) {
    UnitModelPreWarmProcessor models(loader);
    EXPECT_EQ(StepToLoaded(models), 3);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* armature = nullptr;
        EXPECT_TRUE(models.TryGetArmatureInst(armature));
        EXPECT_NE(armature, nullptr);
    }
    engine::GameObject* none = models.ArmatureReference()->_Reference();  // anything but null
    EXPECT_FALSE(models.TryGetArmatureInst(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(models.ArmatureReference(), nullptr);

    MarkersPreWarmProcessor markers(loader, pools);
    EXPECT_EQ(StepToLoaded(markers), 4);
    for (int i = 0; i < 9; ++i) EXPECT_NE(markers.GetMarker(), nullptr);
    EXPECT_EQ(markers.GetMarker(), nullptr);
    EXPECT_TRUE(pools->TypeRegistered<core::StripeItemView>());
    EXPECT_TRUE(pools->TypeRegistered<core::MarkerWidget>(std::string("UnitMarker")));

    GrenadePreWarmProcessor grenades(loader);
    grenades.LoadAll();
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(grenades.GetTrajectoryPredictionView(), nullptr);
        EXPECT_NE(grenades.GetTrajectoryHitPointVfxView(), nullptr);
    }
    EXPECT_EQ(grenades.GetTrajectoryPredictionView(), nullptr);
    EXPECT_EQ(grenades.GetTrajectoryHitPointVfxView(), nullptr);
}

TEST_F(PreWarmProcessorsTest, UnloadDestroysWhatIsLeftOfTheLists) {
    UnitModelPreWarmProcessor models(loader);
    models.LoadAll();
    engine::GameObject* taken = nullptr;
    ASSERT_TRUE(models.TryGetArmatureInst(taken));
    taken->transform()->SetParent(nullptr);
    engine::Ref<engine::GameObject> kept(taken);
    EXPECT_EQ(Children("ArmaturesHost"), 9);
    models.Unload();
    step().Step();
    EXPECT_EQ(engine::GameObject::Find("ArmaturesHost"), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(models.TryGetArmatureInst(taken));
}

TEST_F(PreWarmProcessorsTest, OnlyTheSteppedPathLoadsTheAimLibrary) {
    LibrariesPreWarmProcessor forced(loader);
    forced.LoadAll();
    auto& audio = core::AudioLibraries::Instance();
    for (const char* name : {"Footsteps", "Main", "Grenade", "Control_Points", "Healing", "Aim"})
        EXPECT_NE(audio.LoadLibrary(name), nullptr) << name;
    EXPECT_FALSE(audio.IsLoaded("AIM"));
    EXPECT_TRUE(core::IconLibraries::Instance().IsLoaded("MenuIconsLibrary"));

    LibrariesPreWarmProcessor stepped(loader);
    EXPECT_EQ(StepToLoaded(stepped), 4);
    EXPECT_TRUE(audio.IsLoaded("AIM"));
}

TEST_F(PreWarmProcessorsTest, EventLogPoolsFiveSteppedAndTenForced) {
    EventLogPreWarmProcessor stepped(loader);
    EXPECT_EQ(StepToLoaded(stepped), 3);
    EXPECT_EQ(stepped.EventPool()->Objects().size(), 5u);
    stepped.Unload();
    EXPECT_EQ(stepped.EventPool(), nullptr);

    EventLogPreWarmProcessor forced(loader);
    forced.LoadAll();
    EXPECT_EQ(forced.EventPool()->Objects().size(), 10u);
    for (auto* view : forced.EventPool()->Objects()) EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(PreWarmProcessorsTest, ALateCanvasStillReachesTheUiHolderAndTheFirstIsKept) {
    core::PanelsContainer* canvas = nullptr;
    {
        UiSpawnPreWarmProcessor processor(loader, holder);
        processor.LoadNextPart();
        EXPECT_TRUE(processor.Loaded());  // without waiting for the canvas
        EXPECT_FALSE(holder->TryGetUI(UiSpawnPreWarmProcessor::kCanvasPath, canvas));
    }
    step().Step();
    ASSERT_TRUE(holder->TryGetUI(UiSpawnPreWarmProcessor::kCanvasPath, canvas));
    core::PanelsContainer* first = canvas;

    UiSpawnPreWarmProcessor again(loader, holder);
    again.LoadAll();
    step().Step();
    ASSERT_TRUE(holder->TryGetUI(UiSpawnPreWarmProcessor::kCanvasPath, canvas));
    EXPECT_EQ(canvas, first);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Already have UI"));
}

TEST_F(PreWarmProcessorsTest, SightsHoldOneInactiveViewPerType) {
    SightPreWarmProcessor sights(loader);
    EXPECT_EQ(StepToLoaded(sights), 1);
    ASSERT_EQ(sights.Sights().size(), 3u);
    for (core::SightType type : core::kSightTypes) {
        ASSERT_TRUE(sights.Sights().at(type)) << core::SightTypeName(type);
        EXPECT_FALSE(sights.Sights().at(type)->gameObject()->activeSelf());
    }
    sights.Unload();
    step().Step();
    EXPECT_EQ(sights.Sights().size(), 3u);  // the entries stay, their objects are gone
    EXPECT_FALSE(sights.Sights().at(core::SightType::ARSight));
}

TEST_F(PreWarmProcessorsTest, EffectsAreInstancedFiftyAStep) {
    VisualEffectsPreWarmProcessor effects(loader);
    EXPECT_EQ(StepToLoaded(effects), 6);  // load, plan, three batches for 120, done
    EXPECT_EQ(core::VisualEffect::EffectsHost()->transform()->childCount(), 120);
    effects.Unload();
    step().Step();
    EXPECT_FALSE(core::VisualEffect::PreWarmed());
    EXPECT_EQ(engine::GameObject::Find("Effects"), nullptr);
}

TEST_F(PreWarmProcessorsTest, AchievementsNotificationsAndTheSharedLogicPass) {
    AchievementPreWarmProcessor achievements(loader);
    EXPECT_EQ(StepToLoaded(achievements), 5);
    ASSERT_NE(achievements.AchievementPool(), nullptr);
    EXPECT_EQ(achievements.AchievementPool()->Objects().size(), 2u);
    for (auto* view : achievements.AchievementPool()->Objects())
        EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_NE(achievements.AchievementViewResource(), nullptr);
    EXPECT_TRUE(core::IconLibraries::Instance().IsLoaded("MenuIconsLibrary"));

    BattleNotificationPreWarmProcessor notifications(loader);
    EXPECT_EQ(StepToLoaded(notifications), 4);
    EXPECT_NE(notifications.LowHpNotificationSettings(), nullptr);
    EXPECT_NE(notifications.ReloadingNotificationSettings(), nullptr);
    EXPECT_NE(notifications.LowAmmoNotificationSettings(), nullptr);

    int changes = 0;
    auto sub = bus->SubscribeScoped<shared::ChangeItemCountSharedLogicSignal>(
        [&](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& s) {
            if (s->Id.ValueOr(std::string()) == "CURRENCY_SOFT" && s->Amount == 0) ++changes;
        },
        this);
    SharedLogicPreWarmProcessor shared(loader, bus);
    EXPECT_EQ(StepToLoaded(shared), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace fox::matchnet::testing
