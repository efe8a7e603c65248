/*
 * Drives controller processors from a live event provider, so that ticks come from engine steps
 * and not from direct calls. The tests cover a throwing controller, an inactive provider, the end
 * of a processor's life, and a service that sizes its processor from match data. Controllers are
 * set up first, then the processor is subscribed to the provider, and the trace is cleared where
 * the setup entries would get in the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/tests/controllers/ControllerTestSupport.h"
#include "core/frame/UnityEventProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/data/ClientData.h"

namespace fox::battle {
namespace {

using testing::Recorder;
using testing::RecorderOf;
using testing::Trace;

class Thrower final : public Recorder {
    FOX_INLINE_CLASS(Thrower, "Tests.Thrower", Recorder)
public:
    using Recorder::Recorder;
    void UpdateController() override {
        // The call is recorded before the throw, so the trace shows that the update was reached.
        Recorder::UpdateController();
        throw std::runtime_error("controller failed");
    }
};

class ControllerTicksTest : public core::testing::CoreEngineTest {
protected:
    ControllerTicksTest() {
        host = engine::GameObject::Create("Events");
        events = host->AddComponent<core::UnityEventProvider>();
        step().Step(0.02);  // past the provider's first frame
    }

    std::shared_ptr<Recorder> Make(const std::string& name) {
        return std::make_shared<RecorderOf<1>>(name, &trace);
    }

    engine::GameObject* host = nullptr;
    core::UnityEventProvider* events = nullptr;
    Trace trace;
};

TEST_F(ControllerTicksTest, AThrowingCallbackEndsOnlyThatFiring) {
    DataControllersProcessor first([] { return true; }, 2);
    DataControllersProcessor second([] { return true; }, 2);
    first.SetupControllers(0, {std::make_shared<Thrower>("thrower", &trace), Make("after")});
    second.SetupControllers(0, {Make("second")});
    // The first processor asks for update and late ticks, the second for update only. The second
    // subscribes later, so the first one's failure keeps "second update" out of the trace along
    // with "after update".
    first.SubscribeTicks(*events, true, false, true);
    second.SubscribeTicks(*events, true, false, false);
    trace.clear();
    step().Step(0.02);
    // The failure ends the frame's update firing; the late firing and the next frame run again.
    const Trace frame{"thrower update", "thrower late", "after late"};
    EXPECT_EQ(trace, frame);
    trace.clear();
    step().Step(0.02);
    EXPECT_EQ(trace, frame);
}

TEST_F(ControllerTicksTest, AnInactiveProviderFiresNothing) {
    DataControllersProcessor processor([] { return true; }, 1);
    processor.SetupControllers(0, {Make("a")});
    processor.SubscribeTicks(*events);
    host->SetActive(false);
    trace.clear();
    step().Step(0.1);
    EXPECT_TRUE(trace.empty());
    // The subscription outlasts the inactive spell: ticks come back without a new SubscribeTicks.
    host->SetActive(true);
    step().Step(0.02);
    EXPECT_FALSE(trace.empty());
}

TEST_F(ControllerTicksTest, TicksGoWithTheirProcessor) {
    // Counts are compared with this baseline, so the test does not depend on the provider starting
    // with no subscribers.
    const std::size_t before = events->OnUpdate().Count();
    {
        DataControllersProcessor processor([] { return true; }, 1);
        processor.SetupControllers(0, {Make("a")});
        processor.SubscribeTicks(*events, true, true, false);
        EXPECT_EQ(events->OnUpdate().Count(), before + 1);
        processor.UnsubscribeTicks();
        EXPECT_EQ(events->OnUpdate().Count(), before);
        // Subscribed again and left that way, so the end of the block tests the destructor. It has
        // to remove the subscription, or the next step would call into a destroyed processor.
        processor.SubscribeTicks(*events);
    }
    trace.clear();
    step().Step(0.1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(events->OnUpdate().Count(), before);
}

class UnitsService final : public GameContextService {
    FOX_INLINE_CLASS(UnitsService, "Tests.UnitsService", GameContextService)
public:
    explicit UnitsService(Trace* trace) : _Trace(trace) {}
    // Has to be called before PreLoad, which takes the number of players from the match data.
    void Give(std::shared_ptr<matchnet::match::MatchData> matchData,
              std::shared_ptr<matchnet::ConnectionInfoContextService> connection) {
        _MatchData = std::move(matchData);
        _ConnectionInfoContextService = std::move(connection);
    }
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>&) override {
        // The data group is ignored, which is why the test can pass null to SetupUnit.
        return {std::make_shared<RecorderOf<1>>("unit", _Trace)};
    }
    using GameContextService::SetupUnit;
    using GameContextService::UnloadControllers;

private:
    Trace* _Trace;
};

TEST_F(ControllerTicksTest, ThePreLoadSizesTheProcessorByClientsAndGatesItByTheRoomLink) {
    auto matchData = std::make_shared<matchnet::match::MatchData>();
    // Only the length of the list counts here: three null clients give three players and three
    // slots.
    matchData->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>(3);
    UnitsService service(&trace);
    service.Give(matchData, std::make_shared<matchnet::ConnectionInfoContextService>());
    service.PreLoad();
    EXPECT_EQ(service.PlayersCount, 3);
    ASSERT_NE(service.ControllersProcessor, nullptr);
    EXPECT_EQ(service.ControllersProcessor->Amount(), 3);
    // 21 / 10 is slot 2, the last of the three. Controllers are initialized even while the link is
    // down.
    service.SetupUnit(21, nullptr);
    EXPECT_EQ(trace, (Trace{"unit init"}));
    // No room client: not connected, so nothing ticks.
    service.ControllersProcessor->SubscribeTicks(*events);
    step().Step(0.1);
    EXPECT_EQ(trace, (Trace{"unit init"}));
    service.UnloadControllers();

    // Give is not called on this one, and PreLoad takes the absent match data as zero players
    // instead of failing.
    UnitsService empty(&trace);
    empty.PreLoad();
    EXPECT_EQ(empty.PlayersCount, 0);
    EXPECT_EQ(empty.GetSubscriptions().size(), 0u);
}

}  // namespace
}  // namespace fox::battle
