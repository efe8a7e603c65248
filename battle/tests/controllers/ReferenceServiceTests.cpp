/*
 * Runs a complete per-unit service on a signal bus and an event provider while the room link is
 * down. A created signal brings a unit id, for which the service builds controllers and binds
 * routes; later signals from the bus reach them through the processor's slots. Start has to run
 * before a signal is fired, and Stop ends the service's use of the bus before its controllers are
 * unloaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/tests/controllers/ControllerTestSupport.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle {
namespace {

using testing::Closable;
using testing::RecorderOf;
using testing::To;
using testing::Trace;
using testing::UnitSignal;
using A = RecorderOf<1>;
using Created = matchnet::DataCreatedSignal<shared::protocol::IdIntData>;

// A battle service as the per-unit services are written: controllers and routes made on a unit's
// data-created signal, ticks and routed signals through its processor.
class ReferenceService final : public GameContextService {
    FOX_INLINE_CLASS(ReferenceService, "Tests.ReferenceService", GameContextService)
public:
    using Maker = std::function<DataControllersProcessor::Controllers(std::int32_t unit)>;

    ReferenceService(Maker maker, std::shared_ptr<core::SignalBus> bus, core::UnityEventProvider* events,
                     std::shared_ptr<matchnet::match::MatchData> matchData)
        : _Maker(std::move(maker)), _Bus(std::move(bus)), _Events(events) {
        _MatchData = std::move(matchData);
        // No room client: the link is down.
        _ConnectionInfoContextService = std::make_shared<matchnet::ConnectionInfoContextService>();
    }

    void Start() {
        // Has to come first, because it prepares the processor that the subscriptions below use.
        PreLoad();
        _Bus->Subscribe<Created>(
            [this](const std::shared_ptr<Created>& s) {
                // A null signal, or one without data, is ignored and leaves the current units as
                // they are.
                if (s && s->Data) {
                    // GetControllers receives only the data group, which is null here, so the id
                    // reaches it through _Unit. It has to be stored before SetupUnit; otherwise
                    // the controllers would be made for the previous unit.
                    _Unit = s->Data->Id;
                    SetupUnit(s->Data->Id, nullptr);
                }
            },
            this);
        // Uses the same owner as the subscription above, so a single UnSubscribeFromAll removes
        // both.
        ControllersProcessor->SubscribeSignal<UnitSignal>(*_Bus, this);
        ControllersProcessor->SubscribeTicks(*_Events);
    }
    void Stop() {
        // Leaving the bus first means that no created or routed signal can reach the service once
        // its controllers are unloaded.
        _Bus->UnSubscribeFromAll(this);
        UnloadControllers();
    }

    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>&) override {
        return _Maker(_Unit);
    }
    DataControllersProcessor::Routes GetSubscriptions() override {
        // The route needs a controller of exactly type A, so the maker has to supply at least one
        // for each unit, or the binding throws.
        return {SignalSubscription<UnitSignal, A>::Subscribe(
            [](A& c) { return [&c](UnitSignal s) { c.Write("got " + s.Text); }; })};
    }

private:
    Maker _Maker;
    std::shared_ptr<core::SignalBus> _Bus;
    core::UnityEventProvider* _Events;
    std::int32_t _Unit = 0;
};

class ReferenceServiceTest : public core::testing::CoreEngineTest {
protected:
    ReferenceServiceTest() {
        events = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        step().Step(0.02);  // past the provider's first frame
        // Two entries, even null ones, give two slots, which cover unit ids 0 to 19.
        matchData->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>(2);
    }

    // The bus keeps handlers that capture the service's address, so a test has to call Stop before
    // it lets go of the returned pointer.
    std::unique_ptr<ReferenceService> Make(ReferenceService::Maker maker) {
        auto service = std::make_unique<ReferenceService>(std::move(maker), bus, events, matchData);
        service->Start();
        return service;
    }
    void Create(std::int32_t unit) {
        bus->FireSignal(std::make_shared<Created>(std::make_shared<shared::protocol::IdIntData>(unit)));
    }

    Trace trace;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<matchnet::match::MatchData> matchData = std::make_shared<matchnet::match::MatchData>();
    core::UnityEventProvider* events = nullptr;
};

TEST_F(ReferenceServiceTest, WithTheLinkDownNothingTicksWhileRoutedSignalsArrive) {
    auto service = Make([this](std::int32_t unit) {
        const std::string name = "u" + std::to_string(unit);
        return DataControllersProcessor::Controllers{std::make_shared<A>(name + " a", &trace),
                                                     std::make_shared<Closable>(name + " closable", &trace)};
    });
    Create(10);
    Create(11);  // the same client's slot: the second unit's controllers replace the first's
    // "u10 a" is replaced too but leaves no entry, as it has no Dispose. The old unit is cleared
    // away before the new one is initialized.
    EXPECT_EQ(trace, (Trace{"u10 a init", "u10 closable init", "u10 closable dispose", "u11 a init",
                            "u11 closable init"}));
    trace.clear();
    // The processor has been subscribed to ticks since Start, so it is the link condition that
    // keeps these five steps silent.
    for (int i = 0; i < 5; ++i) step().Step(0.02);
    EXPECT_TRUE(trace.empty());
    bus->FireSignal(To(11, "hit"));
    bus->FireSignal(To(10, "slot"));  // routed by the client's slot, which now holds u11's
    bus->FireSignal(To(5, "other"));  // slot 0 has nobody
    EXPECT_EQ(trace, (Trace{"u11 a got hit", "u11 a got slot"}));
    trace.clear();
    // Only the closable controller hears the unload.
    service->Stop();
    // A Closable would also record a shutdown, so the single entry shows that unloading disposes
    // controllers without calling ShutDown.
    EXPECT_EQ(trace, (Trace{"u11 closable dispose"}));
}

TEST_F(ReferenceServiceTest, TwoControllersOfOneTypeBindTheRouteToTheFirst) {
    auto service = Make([this](std::int32_t) {
        return DataControllersProcessor::Controllers{std::make_shared<A>("first", &trace),
                                                     std::make_shared<A>("second", &trace)};
    });
    // Unit 1 falls in slot 0, since 1 / 10 is 0.
    Create(1);
    trace.clear();
    // Both controllers have the exact type A. The route is bound once, to the first in the array,
    // so the second signal goes there too and the two do not take turns.
    bus->FireSignal(To(1, "one"));
    bus->FireSignal(To(1, "two"));
    EXPECT_EQ(trace, (Trace{"first got one", "first got two"}));
    trace.clear();
    service->Stop();
    EXPECT_TRUE(trace.empty());  // neither can be disposed or shut down
}

}  // namespace
}  // namespace fox::battle
