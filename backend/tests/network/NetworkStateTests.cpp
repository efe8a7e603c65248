/*
 * Checks how the client decides whether it is online, by two separate means. NetworkState judges
 * by the queue's replies, problems and warnings and by the engine's reachability, and raises
 * events when that judgement changes. The reachability classes answer whether there is internet
 * access, by an HTTP probe, a captive portal verifier or a stub. Time is simulated by stepping
 * frames, but the probes use real loopback sockets, so their tests also wait on those between
 * frames.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "backend/network/InternetReachabilityBackendTcpPing.h"
#include "backend/network/InternetReachabilityDI.h"
#include "backend/network/InternetReachabilityInit.h"
#include "backend/network/InternetReachabilityStub.h"
#include "backend/network/NetworkState.h"
#include "backend/tests/network/LoopbackHttpStub.h"
#include "backend/tests/support/QueueEventsTest.h"
#include "engine/web/WebRequests.h"

namespace fox::backend::testing {
namespace {

class NetworkStateTest : public QueueEventsTest {
protected:
    // The handlers are added before the first frame, so an event raised during it is counted too.
    NetworkState& Make() {
        NetworkState::Register(container());
        state = container().Resolve<NetworkState>().get();
        state->OnOffline.Add([this] { ++offline; });
        state->OnTimeToReplaceStateOnServer.Add([this] { ++restored; });
        state->OnTimeToSaveStateOnServer.Add([this] { ++resumed; });
        step().Step();
        return *state;
    }
    void SetReachability(engine::NetworkReachability r) { engine().application().SetInternetReachability(r); }

    NetworkState* state = nullptr;
    int offline = 0;
    int restored = 0;
    int resumed = 0;
};

TEST_F(NetworkStateTest, OfflineUntilTheFirstOkReplyAndALostNetworkIsReportedWithinTwoSeconds) {
    NetworkState& s = Make();
    EXPECT_TRUE(s.OfflineMode());
    OtherReply();
    EXPECT_FALSE(s.OfflineMode());
    EXPECT_EQ(restored, 1);
    OtherReply();
    // A second good reply changes nothing: the event marks the step from offline to online, not
    // each reply.
    EXPECT_EQ(restored, 1);

    SetReachability(engine::NetworkReachability::NotReachable);
    double waited = 0.0;
    // The wait may run to 5 seconds so that a late report fails on the limit below. That limit is
    // 2 seconds plus two frames of 0.05.
    while (offline == 0 && waited < 5.0) {
        step().Step(0.05);
        waited += 0.05;
    }
    EXPECT_EQ(offline, 1);
    EXPECT_LE(waited, 2.1);
    EXPECT_TRUE(s.OfflineMode());
    // Still lost: nothing more until a reply.
    step().RunFor(6.0, 0.1);
    Problem();
    EXPECT_EQ(offline, 1);

    SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    OtherReply();
    EXPECT_EQ(restored, 2);
    step().Step();
    EXPECT_FALSE(s.OfflineMode());
}

TEST_F(NetworkStateTest, QueueProblemsAndWarningsLoseTheLinkAndResumeAsksToSave) {
    NetworkState& s = Make();
    OtherReply();
    // The warning comes without a request, so the handler has to manage with the null.
    queue->OnConnectionWarning.Invoke(nullptr, std::runtime_error("offline rules"));
    EXPECT_EQ(offline, 1);
    OtherReply();
    Problem();
    EXPECT_EQ(offline, 2);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(resumed, 0);  // offline
    OtherReply();
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(resumed, 1);
    // The link is good at this point; the local state alone is enough to force offline mode.
    config->UseLocalState = true;
    EXPECT_TRUE(s.OfflineMode());
}

class ReachabilityTest : public QueueEventsTest {
protected:
    // The address is set before the probe's first frame. A probe left without one takes the back
    // end's host from the configuration, as a test below shows.
    InternetReachabilityBackendTcpPing& Probe(const std::string& url) {
        auto* go = engine::GameObject::Create("Probe");
        auto* probe = go->AddComponent<InternetReachabilityBackendTcpPing>();
        probe->PingUri() = url;
        return *probe;
    }
    // Frames until `done`, waiting on the probe's sockets between frames.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // Counts simulated seconds, 0.1 a frame. The wait on the sockets gives the real connection
        // time to progress, which stepping frames alone would not.
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            engine().webRequests().Wait(20);
            step().Step(0.1);
        }
        return done();
    }
};

TEST_F(ReachabilityTest, AnAnsweredProbeIsInternetAndAHungOneIsNot) {
    LoopbackHttpStub answering(true);
    auto& good = Probe(answering.url());
    EXPECT_FALSE(good.HasInternet());
    EXPECT_TRUE(StepUntil([&] { return good.HasInternet(); }, 3.0));

    // A probe that stays pending past its timeout without an error is no proof of access.
    LoopbackHttpStub hung(false);
    auto& bad = Probe(hung.url());
    // One frame starts the probe, and the next 3.5 seconds take it past its timeout. The count of
    // 1 shows that it is not restarted at once.
    step().Step(0.1);
    step().RunFor(3.5, 0.1);
    EXPECT_FALSE(bad.HasInternet());
    EXPECT_EQ(bad.ProbesStarted(), 1);
    // The next probe comes after the check period.
    step().RunFor(10.5, 0.5);
    EXPECT_EQ(bad.ProbesStarted(), 2);
    EXPECT_FALSE(bad.HasInternet());
}

TEST_F(ReachabilityTest, ProbeAddressIsTheBackEndHostOverHttps) {
    // Only the host survives: the scheme becomes https, and the user, port and path are dropped.
    config->DynamicURL = "http://user@backend.example:8080/api";
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<InternetReachabilityBackendTcpPing>();
    step().Step();
    EXPECT_EQ(probe->PingUri(), "https://backend.example");
}

TEST_F(ReachabilityTest, WaitInternetNeverBlocksTheMainThread) {
    LoopbackHttpStub answering(true);
    auto& probe = Probe(answering.url());
    ASSERT_TRUE(StepUntil([&] { return probe.HasInternet(); }, 3.0));
    step().Step();
    // The probe already has internet, so false here comes from the refusal to wait on the main
    // thread. The same call from a worker succeeds.
    EXPECT_FALSE(probe.WaitInternet(1000));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't wait on main thread"));
    auto worker = std::async(std::launch::async, [&] { return probe.WaitInternet(1000); });
    EXPECT_TRUE(worker.get());

    InternetReachabilityStub stub;
    EXPECT_TRUE(stub.HasInternet());
    EXPECT_TRUE(stub.WaitInternet(0));
}

TEST_F(ReachabilityTest, CaptivePortalVerifierCountsOnlyAVerifiedLink) {
    auto* di = engine::GameObject::Create("DI")->AddComponent<InternetReachabilityDI>();
    step().Step();
    // The component registers itself. It is cast to the interface first because a base's address
    // can differ from the object's.
    EXPECT_EQ(container().Resolve<IInternetReachability>().get(), static_cast<IInternetReachability*>(di));
    EXPECT_FALSE(di->HasInternet());
    for (auto status :
         {InternetReachabilityVerifier::Status::Error, InternetReachabilityVerifier::Status::Mismatch}) {
        di->SetStatus(status);
        EXPECT_FALSE(di->HasInternet());
    }
    // Error and Mismatch above have to leave the answer at false; this is the status that turns it
    // to true.
    di->SetStatus(InternetReachabilityVerifier::Status::NetVerified);
    step().Step();
    EXPECT_TRUE(di->HasInternet());
    auto worker = std::async(std::launch::async, [&] { return di->WaitInternet(1000); });
    EXPECT_TRUE(worker.get());
}

TEST_F(ReachabilityTest, InitRegistersTheStubOrTheProbe) {
    auto* init = engine::GameObject::Create("Init")->AddComponent<InternetReachabilityInit>();
    init->UseStub = true;
    step().Step();
    EXPECT_NE(dynamic_cast<InternetReachabilityStub*>(container().Resolve<IInternetReachability>().get()),
              nullptr);
    // The second component runs in the same container, so its probe has to replace the stub
    // registered before.
    auto* second = engine::GameObject::Create("Init2")->AddComponent<InternetReachabilityInit>();
    second->UseStub = false;
    step().Step();
    EXPECT_NE(
        dynamic_cast<InternetReachabilityBackendTcpPing*>(container().Resolve<IInternetReachability>().get()),
        nullptr);
}

}  // namespace
}  // namespace fox::backend::testing
