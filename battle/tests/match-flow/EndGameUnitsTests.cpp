/*
 * Tests how the end-of-match stage fills its points with player figures. The fixture builds a
 * stage with two spawn points and a pool of figures keyed by name, then loads the service. A
 * ratings signal fixes the name lists, and later UI state changes move figures between pool and
 * points, which the tests read from each figure's parent transform. Further tests call the pool,
 * the stage view and the unit posing directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiStates.h"
#include "battle/common/units/UnitViews.h"
#include "battle/match-flow/end/EndGameUnitsService.h"
#include "battle/tests/match-flow/MatchFlowTestSupport.h"
#include "engine/render/Renderer.h"

namespace fox::battle {
namespace {

class EndGameUnitsTest : public testing::MatchFlowTest {
protected:
    EndGameUnitsTest() {
        auto* stage = engine::GameObject::Create("Stage");
        view_ = stage->AddComponent<EndGameUnitsView>();
        // Two points on purpose, fewer than the three names of the top list, so that running out
        // of places is covered.
        for (int i = 0; i < 2; ++i) {
            auto* point =
                engine::GameObject::Create("Point", stage->transform())->AddComponent<EndGamePointView>();
            point->Shadow =
                engine::Ref<engine::GameObject>(engine::GameObject::Create("Shadow", point->transform()));
            view_->_SpawnPoints.emplace_back(point);
        }
        view_->_StatesAnimator = engine::Ref<engine::Animator>(stage->AddComponent<engine::Animator>());
        // Walks the addresses of the three label fields, so each assignment writes into the view
        // itself.
        for (auto* label : {&view_->_WinView, &view_->_DefeatView, &view_->_DrawView})
            *label = engine::Ref<engine::GameObject>(engine::GameObject::Create("Label", stage->transform()));
        pool_ = engine::GameObject::Create("Pool")->AddComponent<EndGameUnitsViewsPool>();
        // Stage and pool are put in the container before Load, the only way this fixture hands
        // them to the service.
        container().RegisterInstance(core::ShareEngineObject(view_));
        container().RegisterInstance(core::ShareEngineObject(pool_));
        bus_->Subscribe<StandUpSignal>([this](const StandUpSignal&) { ++standUps_; }, this);
        service_ = Load<EndGameUnitsService>();
    }

    // Puts a named figure in the pool. The returned data shares its RootView with the pooled
    // entry, so tests can follow where the figure is moved.
    std::shared_ptr<EndGameUnitData> Unit(const std::string& name) {
        auto data = std::make_shared<EndGameUnitData>();
        data->RootView =
            engine::Ref<UnitRootView>(engine::GameObject::Create(name)->AddComponent<UnitRootView>());
        pool_->Add(name, data);
        return data;
    }
    static UnitRatingData Rating(const char* name, int place, bool ally, bool local = false) {
        UnitRatingData r;
        r.Name = name;
        r.Place = place;
        r.IsAlly = ally;
        r.IsLocalPlayer = local;
        return r;
    }
    // Figures are parented directly to a point's transform, so comparing parents tells who stands
    // where.
    engine::Transform* Point(int i) const { return view_->_SpawnPoints[i]->transform(); }
    bool Shadow(int i) const { return view_->_SpawnPoints[i]->Shadow->activeSelf(); }

    // Plain pointers that own nothing; the objects belong to the scene.
    EndGameUnitsView* view_ = nullptr;
    EndGameUnitsViewsPool* pool_ = nullptr;
    std::shared_ptr<EndGameUnitsService> service_;
    int standUps_ = 0;
};

TEST_F(EndGameUnitsTest, TheShowsPlaceTheBestThreeAndThenTheLocalTeamLocalPlayerFirst) {
    // Loading the service hides the stage; it appears when the ratings arrive.
    EXPECT_FALSE(view_->gameObject()->activeSelf());
    auto a = Unit("A"), b = Unit("B"), me = Unit("Me");
    EndGameRatingsSignal ratings;
    // The top list sorts by place and stops at three: B (1), A (2), Me (3), with C (4) cut. The
    // team list keeps allies and puts the local player first, so Me precedes A in spite of the
    // worse place.
    ratings.Ratings = {Rating("A", 2, true), Rating("B", 1, false), Rating("Me", 3, true, true),
                       Rating("C", 4, false)};
    bus_->FireSignal(ratings);
    EXPECT_TRUE(view_->gameObject()->activeSelf());
    EXPECT_EQ(service_->TopState()->Nicknames(), (std::vector<std::string>{"B", "A", "Me"}));
    EXPECT_EQ(service_->TeamState()->Nicknames(), (std::vector<std::string>{"Me", "A"}));

    // The count below covers both switches, so passing through the win/lose screen and entering
    // the MVP screen give one stand-up signal together.
    ui_->SwitchToUIState<WinLoseState>();
    ui_->SwitchToUIState<MvpShowGameState>();
    EXPECT_EQ(standUps_, 1);
    // Three names, two points: the two placed stay, and no shadow shows.
    EXPECT_EQ(b->RootView->transform()->parent(), Point(0));
    EXPECT_EQ(a->RootView->transform()->parent(), Point(1));
    // Third in the list with no point left, so this figure stays in the pool.
    EXPECT_EQ(me->RootView->transform()->parent(), pool_->transform());
    EXPECT_FALSE(Shadow(0));
    EXPECT_FALSE(Shadow(1));

    // Now two names meet two points, and unlike on the screen before, both shadows show.
    ui_->SwitchToUIState<TeamResultsState>();
    EXPECT_EQ(me->RootView->transform()->parent(), Point(0));
    EXPECT_EQ(a->RootView->transform()->parent(), Point(1));
    // B is not in the local team and goes back to the pool, which frees point 0 for Me.
    EXPECT_EQ(b->RootView->transform()->parent(), pool_->transform());
    EXPECT_TRUE(Shadow(0));
    EXPECT_TRUE(Shadow(1));

    ui_->SwitchToUIState<RewardingState>();
    // Rewarding has no stage state of its own: the machine ends up empty and the figures return to
    // the pool.
    EXPECT_EQ(service_->StateMachine().CurrentState(), nullptr);
    EXPECT_EQ(me->RootView->transform()->parent(), pool_->transform());
}

// The name is the key, so adding A twice leaves one entry, and Spawn hands out the later one. An
// unknown name yields null.
TEST_F(EndGameUnitsTest, ASecondUnitOfTheSameNameReplacesTheFirst) {
    auto first = Unit("A");
    auto second = Unit("A");
    EXPECT_EQ(pool_->Count(), 1u);
    EXPECT_EQ(pool_->Spawn("A", Point(0)), second);
    EXPECT_EQ(pool_->Spawn("nobody", Point(0)), nullptr);
}

TEST_F(EndGameUnitsTest, TheStageLabelShowsOnlyForTheThreeResults) {
    struct Case {
        const char* state;
        bool win, defeat, draw;
    };
    // The empty string covers a state that matches no result: all three labels must be off,
    // including the Draw label left on by the round before.
    for (const Case& c : {Case{"Win", true, false, false}, Case{"Defeat", false, true, false},
                          Case{"Draw", false, false, true}, Case{"", false, false, false}}) {
        view_->SetEndGameState(c.state);
        // The stage is still hidden in this test, so the labels are judged by their own active
        // flag.
        EXPECT_EQ(view_->_WinView->activeSelf(), c.win) << c.state;
        EXPECT_EQ(view_->_DefeatView->activeSelf(), c.defeat) << c.state;
        EXPECT_EQ(view_->_DrawView->activeSelf(), c.draw) << c.state;
    }
}

// Start values are set against the expected result (dead, rotated by 30, legs renderer off), so a
// PoseUnit that did nothing would fail.
TEST_F(EndGameUnitsTest, TheLocalPlayersFigureIsPosedInThirdPerson) {
    auto* root = engine::GameObject::Create("Unit")->AddComponent<UnitRootView>();
    auto* body = engine::GameObject::Create("Body", root->transform());
    auto* person = body->AddComponent<ThirdPersonView>();
    person->MyAnimator = engine::Ref<engine::Animator>(body->AddComponent<engine::Animator>());
    person->MyAnimator->AddParameter("MenuIdleActive", engine::AnimatorControllerParameterType::Bool);
    person->MyAnimator->AddParameter("IsDead", engine::AnimatorControllerParameterType::Bool);
    person->MyAnimator->AddParameter("RotationVertical", engine::AnimatorControllerParameterType::Float);
    person->MyAnimator->SetBool("IsDead", true);
    person->MyAnimator->SetFloat("RotationVertical", 30);
    auto* host = engine::GameObject::Create("CameraHost", root->transform());
    host->AddComponent<CameraHostView>();
    // Builds one body part tagged for first or third person; without a renderer the view's
    // Renderer stays unset.
    auto renderer = [&](shared::protocol::PersonType type, bool withRenderer) {
        auto* object = engine::GameObject::Create("Part", body->transform());
        auto* view = object->AddComponent<PersonRendererView>();
        view->PersonType = type;
        if (withRenderer)
            view->Renderer = engine::Ref<engine::Renderer>(object->AddComponent<engine::Renderer>());
        return view;
    };
    auto* arms = renderer(shared::protocol::PersonType::First, true);
    auto* armsNoRenderer = renderer(shared::protocol::PersonType::First, false);
    auto* legs = renderer(shared::protocol::PersonType::Third, true);
    legs->Renderer->set_enabled(false);
    auto* hidden = engine::GameObject::Create("Hidden", body->transform());
    hidden->AddComponent<DeactivateInEndgame>();

    matchnet::protocol::SpawnDataGroup group;
    group.LocalData = std::make_shared<shared::protocol::LocalData>([] { return true; });
    group.DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
    // Starts in first person; PoseUnit must flip this shared record as well as the scene objects.
    group.PersonData = std::make_shared<shared::protocol::PersonData>(true);
    service_->PoseUnit(group, *root);

    EXPECT_TRUE(person->MyAnimator->GetBool("MenuIdleActive"));
    EXPECT_FALSE(person->MyAnimator->GetBool("IsDead"));
    EXPECT_FLOAT_EQ(person->MyAnimator->GetFloat("RotationVertical"), 0.0f);
    EXPECT_FALSE(person->MyAnimator->fireEvents());
    EXPECT_FALSE(host->activeSelf());
    // First-person parts are hidden in two ways: the renderer is disabled if there is one,
    // otherwise the whole object is deactivated. Third-person parts have their renderer enabled.
    EXPECT_FALSE(arms->Renderer->enabled());
    EXPECT_FALSE(armsNoRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(legs->Renderer->enabled());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(group.PersonData->IsFPV());
}

}  // namespace
}  // namespace fox::battle
