/*
 * Drives an AssetBundleService against an HTTP peer, on an engine clock that moves when a test
 * steps it. A test queues faults on the peer, loads the service, asks for bundles, assets or
 * scenes, and runs frames until a callback, a log line or a cache entry shows the outcome. Frame
 * joins the two kinds of time: it steps the engine, waits in real time for transfers the peer is
 * not holding, and stamps newly seen requests with engine time. Faults go in before the request
 * they are meant for, and a stalled reply stays held until ReleaseStalled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Hash128.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequests.h"
#include "peers/bundles/BundleServerPeer.h"
#include "peers/tests/bundles/BundleTestSupport.h"
#include "peers/tests/http/RawConnection.h"
#include "services/assets/AssetBundleService.h"

namespace fox::peers {
namespace {

using services::assets::AssetBundleService;
using services::assets::CheckBundleCachedSignal;
using services::assets::ResourceLoadOperation;
using services::assets::ResourceLoadOperationCoroutine;
using Fault = BundleServerPeer::Fault;
using Kind = BundleServerPeer::Fault::Kind;

// Engine seconds in a default frame, so one engine second takes about 20 frames. It is also the
// unit of slack in the retry timing checks.
constexpr double kFrame = 0.05;

// The service on a stepped clock against the bundle server peer. After each frame the transfers it
// started are waited for (in real time, bounded) unless the peer holds them, so that on the manual
// clock a reply arrives in the frame after its request.
class AssetBundleServiceTest : public core::testing::CoreEngineTest {
protected:
    AssetBundleServiceTest() : peer(PeerOptions()) {
        engine().application().SetPersistentDataPath(bundles.data().string());
        engine().resources().set_root(bundles.content());
        peer.Start();
        // The settings object is shared with the container, so the address has to be in it before
        // a test calls Load. A test can still change a setting later through the same pointer.
        settings->ServerURL = peer.baseUrl();
        container().RegisterInstance(bus);
        container().RegisterInstance(settings);
        provider = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
    }
    ~AssetBundleServiceTest() override {
        // Teardown goes from the user down to what it uses: the service while the engine still
        // exists, then the stepper, then the engine, and the peer once no client is left.
        service.reset();
        step_.reset();
        engine_.reset();  // its kept-alive connections first
        peer.Stop();
    }
    BundleServerPeer::Options PeerOptions() {
        BundleServerPeer::Options options;
        options.root = bundles.root();
        return options;
    }

    // Loading is enough to have the manifest requested in the frames that follow, so the platform
    // and any manifest fault must be set before this call. The fixture keeps the service alive
    // until its destructor.
    AssetBundleService& Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<AssetBundleService>(container());
        return *service;
    }
    // Lets the held replies go and waits (in real time) until the peer's threads have seen it, so that
    // the frames after it wait for the transfers again.
    void ReleaseStalled() {
        peer.ReleaseStalled();
        // Frame subtracts the stalled replies from the transfers it waits for, so a stale count
        // here would make the next frame skip a live transfer. A failed ASSERT leaves just this
        // helper; the calling test runs on with the failure recorded.
        ASSERT_TRUE(http::testing::WaitFor([&] { return peer.stalled() == 0; }));
    }
    // Steps the engine once, then polls until the transfers in flight are no more than the replies
    // held. With one held reply and one ordinary transfer it loops while 2 > 1 and stops at 1 > 1.
    // Without the subtraction, each frame with a held reply would use up the whole bound of 500
    // rounds.
    void Frame(double seconds = kFrame) {
        step().Step(seconds);
        engine::WebRequests& web = engine().webRequests();
        for (int i = 0; i < 500 && web.inFlight() > peer.stalled(); ++i) {
            web.Wait(20);
            web.Poll();
        }
        // The count is read once, so a request the peer takes during the loop is left for the next
        // frame instead of being marked as seen without a time. Requests first seen in the same
        // frame get the same time.
        const auto count = peer.requestCount();
        for (auto i = seen_; i < count; ++i) requestTimes.push_back(engine().realtimeSinceStartup());
        seen_ = count;
    }
    // The limit is in engine seconds, not real ones. The condition is tested before each frame, so
    // one that already holds costs no frame, and once more after the deadline. Tests pass a
    // condition that is always false to let time go by and show that nothing further happens.
    bool RunUntil(const std::function<bool()>& done, double seconds, double frame = kFrame) {
        const double until = engine().realtimeSinceStartup() + seconds;
        while (!done() && engine().realtimeSinceStartup() < until) Frame(frame);
        return done();
    }
    // Returns false if the manifest has not come within 10 engine seconds, which leaves room for a
    // few retries but not for a long row of failures.
    bool LoadManifest() {
        Load();
        return RunUntil([&] { return service->ManifestAvailable(); }, 10);
    }
    // Paths in the order the peer lists its requests, the manifest's among them. A test that
    // expects just the manifest's path therefore proves that nothing else was asked for.
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& r : peer.requests()) out.push_back(r.target);
        return out;
    }
    // Compares the whole path, so the doubled slash of an empty platform name has to be written
    // out, as in "/Bundles//1/t_rifle".
    std::size_t Requests(const std::string& target) const {
        const auto all = Targets();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), target));
    }
    // Computes the expected hash from the packed file itself, not from the manifest, so a
    // comparison with GetBundleHash checks what the service read. The span points into the local
    // string, which outlives the call.
    engine::Hash128 HashOf(const std::string& file) const {
        const std::string bytes = bundles.Bytes(file);
        return engine::Hash128::Of(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    engine::BundleCache& Cache() { return engine::BundleCache::Of(engine()); }
    // Matches a part of the line and keeps log order. A short text such as "Error on loading
    // bundle" gathers the lines of different bundles, and adding a name narrows it to one.
    std::vector<std::string> Errors(std::string_view containing) const {
        std::vector<std::string> out;
        for (const auto& line : log().Lines(engine::LogType::Error))
            if (line.find(containing) != std::string::npos) out.push_back(line);
        return out;
    }
    const engine::CaptureLogSink& log() const { return *log_; }

    // Must stay declared before the peer: members are built in declaration order, and the peer's
    // options read bundles.root() while the peer is being built.
    testing::PackedBundles bundles;
    BundleServerPeer peer;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<services::assets::AssetBundleServiceSettings> settings =
        std::make_shared<services::assets::AssetBundleServiceSettings>();
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<AssetBundleService> service;
    std::vector<double> requestTimes;  // engine real time of each request the peer took

private:
    // Number of peer requests that already have an entry in requestTimes.
    std::size_t seen_ = 0;
};

// Platform and manifest share one name, and for the Linux player it is empty. That is why the
// addresses below hold two slashes in a row and the manifest's path ends in a slash.
TEST_F(AssetBundleServiceTest, TheManifestComesFromThePlatformsAddress) {
    const struct {
        engine::RuntimePlatform platform;
        const char* name;
    } platforms[] = {{engine::RuntimePlatform::LinuxPlayer, ""},
                     {engine::RuntimePlatform::Android, "Android"},
                     {engine::RuntimePlatform::WindowsEditor, "Android"},
                     {engine::RuntimePlatform::OSXEditor, "Android"},
                     {engine::RuntimePlatform::IPhonePlayer, "iOS"}};
    // This instance is never loaded or given a container, which shows that both names follow the
    // application's current platform at the time of the call.
    AssetBundleService unloaded;
    for (const auto& p : platforms) {
        engine().application().SetPlatform(p.platform);
        EXPECT_EQ(unloaded.Platform(), p.name);
        EXPECT_EQ(unloaded.ManifestName(), p.name);
    }
    // The loop ends on the iPhone, so the platform is put back before loading; otherwise the paths
    // below would carry "iOS".
    engine().application().SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ASSERT_TRUE(LoadManifest());
    EXPECT_EQ(service->BundlesRootPath(), peer.baseUrl());
    EXPECT_EQ(service->BundlesPath(), peer.baseUrl() + "/Bundles//1");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/Bundles//1/"}));
    for (const char* line : {"manifest request started", "manifest request ended",
                             "manifest download request response code 200"})
        EXPECT_TRUE(log().Contains(engine::LogType::Log, line)) << line;
    EXPECT_EQ(service->GetBundleHash("t_knife"), HashOf("t_knife"));
    // Lookup ignores the case of the name, and an unknown name gives an invalid hash rather than
    // an error.
    EXPECT_EQ(service->GetBundleHash("T_Knife"), HashOf("t_knife"));
    EXPECT_FALSE(service->GetBundleHash("absent").isValid());
}

TEST_F(AssetBundleServiceTest, TheAndroidManifestIsNamedAfterItsPlatform) {
    engine().application().SetPlatform(engine::RuntimePlatform::Android);
    ASSERT_TRUE(LoadManifest());
    // The platform's name is there twice, once as the folder below Bundles and once as the name of
    // the manifest.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/Bundles/Android/1/Android"}));
}

TEST_F(AssetBundleServiceTest, ATrackedLoadDeliversOnceAndACachedOneComesWithoutThePeer) {
    ASSERT_TRUE(LoadManifest());
    std::vector<std::string> events;
    auto ends = service->OnBundleLoadEnd.Subscribe(
        [&](std::string name, rt::TimeSpan) { events.push_back("end " + name); });
    auto finished = service->OnLoadFinished.Subscribe([&](engine::AssetBundle*) {
        events.push_back(service->HasActiveLoading() ? "finished, still active" : "finished");
    });
    // These handles turn null when their object is destroyed, which a plain pointer would not
    // show. The test needs that to tell the closed bundle from the texture that outlives it.
    engine::Ref<engine::Texture2D> texture;
    engine::Ref<engine::AssetBundle> delivered;
    // The last two arguments choose source and tracking. False in third place means the peer or
    // the cache rather than the shipped copy; false in fourth place means the load takes the
    // tracked slot seen by CurrentOperation and HasActiveLoading.
    auto operation = service->CacheBundle(
        "t_rifle",
        [&](engine::AssetBundle* bundle) {
            events.push_back("callback");
            delivered = bundle;
            texture = bundle->LoadAsset<engine::Texture2D>("t_rifle");
        },
        false, false);
    // Nothing happens inside the call.
    EXPECT_EQ(operation->BundleName(), "t_rifle");
    EXPECT_EQ(operation->Progress01(), 0.0f);
    EXPECT_EQ(operation->DownloadedBytes(), 0u);
    EXPECT_EQ(operation->BundleSize(), 0u);
    EXPECT_FALSE(operation->Finished());
    EXPECT_TRUE(service->HasActiveLoading());
    EXPECT_EQ(service->CurrentOperation(), operation);
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back() == "callback"; }, 5));
    // The order is part of the contract: load end, then load finished, then the caller's callback.
    // The plain "finished" shows that the tracked slot is already free when OnLoadFinished
    // handlers run.
    EXPECT_EQ(events, (std::vector<std::string>{"end t_rifle", "finished", "callback"}));
    EXPECT_TRUE(operation->Finished());
    EXPECT_FALSE(service->HasActiveLoading());
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(delivered.get(), nullptr);  // closed after the callbacks; its texture stays
    EXPECT_TRUE(Cache().IsVersionCached("t_rifle", HashOf("t_rifle")));
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 1u);

    events.clear();
    int calls = 0;
    // Same call, now with the version in the cache. The bundle is delivered in later frames as
    // before, but the peer's request count stays at one.
    service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle* bundle) { calls += bundle != nullptr; }, false, false);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 5));
    // One more second of frames would expose a second delivery of the same load.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"finished"}));  // no load end: response code 0
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 1u);
}

TEST_F(AssetBundleServiceTest, ANameWithCapitalsIsFetchedAtItsLowerCaseAddress) {
    ASSERT_TRUE(LoadManifest());
    bool done = false;
    service->CacheBundle(
        "T_Knife", [&](engine::AssetBundle* bundle) { done = bundle != nullptr; }, false, true);
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    EXPECT_EQ(Requests("/Bundles//1/t_knife"), 1u);
    // The cache is asked with the capitals too, so the stored entry and both ways of asking must
    // agree on the lower-case name.
    EXPECT_TRUE(service->BundleHasAnyCachedVersion("T_Knife"));
    bool answer = false;
    // With the manifest present the answer comes inside FireSignal, so no frame is needed before
    // the check.
    bus->FireSignal(CheckBundleCachedSignal{"T_Knife", [&](bool cached) { answer = cached; }});
    EXPECT_TRUE(answer);
}

TEST_F(AssetBundleServiceTest, AForcedLoadLeavesTheTrackedSlotAloneAndAnIdleStopDoesNothing) {
    ASSERT_TRUE(LoadManifest());
    // Stopping with an empty slot is allowed and leaves the service able to load, as the rest of
    // the test shows.
    service->StopCaching();
    EXPECT_FALSE(service->HasActiveLoading());
    int finished = 0;
    auto subscription = service->OnLoadFinished.Subscribe([&](engine::AssetBundle*) { ++finished; });
    engine::Ref<engine::AssetBundle> delivered;
    bool called = false;
    // True in fourth place forces the load beside the tracked slot. HasActiveLoading stays false
    // and OnLoadFinished is not raised, yet the callback still gets an open bundle that is closed
    // afterwards.
    service->CacheBundle(
        "notes",
        [&](engine::AssetBundle* bundle) {
            called = true;
            delivered = bundle;
            EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("notes")->text(), "plain words");
        },
        false, true);
    EXPECT_FALSE(service->HasActiveLoading());
    ASSERT_TRUE(RunUntil([&] { return called; }, 5));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(delivered.get(), nullptr);
}

TEST_F(AssetBundleServiceTest, StoppingTheTrackedLoadCancelsItForGood) {
    ASSERT_TRUE(LoadManifest());
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    int calls = 0;
    auto operation = service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle*) { ++calls; }, false, false);
    // Waits until the peer really holds the request, so that the stop meets a transfer in flight
    // and not a load that has yet to send anything.
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    EXPECT_FALSE(operation->Finished());
    service->StopCaching();
    EXPECT_FALSE(service->HasActiveLoading());
    EXPECT_TRUE(operation->Finished());  // a request was attached, and none is left
    ReleaseStalled();
    // 30 seconds is far longer than the first retry wait of 2 seconds, so a cancelled load that
    // still retried would deliver here and raise the count.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetBundleServiceTest, TheManifestIsRetriedAfterGrowingWaits) {
    // The last argument is how often the fault strikes. Five failures and one good reply make the
    // six requests counted below.
    peer.AddFault(Fault::Of(Kind::ServerError, BundleServerPeer::kManifestFile, 5));
    Load();
    ASSERT_TRUE(RunUntil([&] { return service->ManifestAvailable(); }, 60));
    ASSERT_EQ(requestTimes.size(), 6u);
    // The wait after failure n is 1 + 1.5^(n-1) seconds: 1 + 1 = 2, then 1 + 1.5 = 2.5, then 1 +
    // 2.25 = 3.25. They add up to about 18 seconds, well inside the limit of 60.
    const double waits[] = {2, 2.5, 3.25, 4.375, 6.0625};
    for (int i = 0; i < 5; ++i) {
        const double gap = requestTimes[i + 1] - requestTimes[i];
        // A retry must never come early, so the lower bound is exact. The upper one allows four
        // frames, because replies and timers are noticed on frame borders: the first gap may be 2
        // to 2.2 seconds.
        EXPECT_GE(gap, waits[i]) << i;
        EXPECT_LE(gap, waits[i] + 4 * kFrame) << i;
    }
    const auto retries = Errors("failed to load manifest");
    ASSERT_EQ(retries.size(), 5u);
    EXPECT_EQ(retries[0], "failed to load manifest, attempts count 1 next in 2 seconds");
    EXPECT_EQ(retries[1], "failed to load manifest, attempts count 2 next in 2.5 seconds");
    EXPECT_EQ(retries[2], "failed to load manifest, attempts count 3 next in 3.25 seconds");
    EXPECT_EQ(retries[3], "failed to load manifest, attempts count 4 next in 4.375 seconds");
    EXPECT_EQ(retries[4], "failed to load manifest, attempts count 5 next in 6.0625 seconds");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Error on loading manifest: HttpError HTTP/1.1 500 Internal "
                               "Server Error on path: " +
                                   peer.baseUrl() + "/Bundles//1/"));
}

TEST_F(AssetBundleServiceTest, TimeOutsErrorStatusesAndDroppedConnectionsFailAnAttempt) {
    ASSERT_TRUE(LoadManifest());
    // One different failure for each bundle. The loads are forced, so the four run side by side
    // instead of competing for the single tracked slot.
    peer.AddFault(Fault::Of(Kind::Stall, "t_knife"));
    peer.AddFault(Fault::Of(Kind::NotFound, "t_rifle"));
    peer.AddFault(Fault::Of(Kind::Refuse, "notes"));
    peer.AddFault(Fault::Of(Kind::Truncated, "sample_range"));
    std::vector<std::string> delivered;
    std::vector<std::shared_ptr<ResourceLoadOperation>> operations;
    for (const char* name : {"t_knife", "t_rifle", "notes", "sample_range"})
        operations.push_back(service->CacheBundle(
            name, [&delivered, name](engine::AssetBundle*) { delivered.push_back(name); }, false, true));
    // Three attempts fail soon, while the stalled one gives no error yet. Each fault strikes once,
    // so the retries that follow succeed and add no lines of this kind.
    ASSERT_TRUE(RunUntil([&] { return Errors("Error on loading bundle").size() == 3; }, 10));
    EXPECT_EQ(
        Errors("Error on loading bundle t_rifle"),
        (std::vector<std::string>{"Error on loading bundle t_rifle: HttpError HTTP/1.1 404 Not Found"}));
    ASSERT_EQ(Errors("Error on loading bundle notes").size(), 1u);
    EXPECT_TRUE(Errors("Error on loading bundle notes")[0].starts_with(
        "Error on loading bundle notes: NetworkError "));
    ASSERT_EQ(Errors("Error on loading bundle sample_range").size(), 1u);
    // The failed request stays with its operation: the truncated reply's announced size and half of it.
    const std::uint64_t size = bundles.Bytes("sample_range").size();
    EXPECT_EQ(operations[3]->BundleSize(), size);
    EXPECT_EQ(operations[3]->DownloadedBytes(), size / 2);
    // A failed attempt does not finish the operation, since its retry is still to come.
    EXPECT_FALSE(operations[3]->Finished());
    // The held one ends by the request time-out: 600 seconds of frames.
    ASSERT_TRUE(RunUntil([&] { return !Errors("Error on loading bundle t_knife").empty(); }, 700, 0.25));
    // The wait above uses quarter-second frames: 600 seconds then take 2400 steps instead of 12000
    // at the default frame.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Request custom timeout, aborting request"));
    EXPECT_EQ(Errors("Error on loading bundle t_knife"),
              (std::vector<std::string>{"Error on loading bundle t_knife: CustomTimeoutError 600"}));
    ReleaseStalled();
    ASSERT_TRUE(RunUntil([&] { return delivered.size() == 4; }, 10));
    // Five quiet seconds, so that a bundle delivered twice would make the list longer than four.
    RunUntil([] { return false; }, 5);
    // The loads are independent and the order of their deliveries is not promised, so the names
    // are sorted before they are compared.
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<std::string>{"notes", "sample_range", "t_knife", "t_rifle"}));
    for (const auto& operation : operations) EXPECT_TRUE(operation->Finished());
}

TEST_F(AssetBundleServiceTest, WrongBytesAreRefusedOnEveryAttemptUntilThePeerSendsTheRightOnes) {
    ASSERT_TRUE(LoadManifest());
    // A count of -1 keeps the fault in force until ClearFaults.
    peer.AddFault(Fault::Of(Kind::WrongBytes, "t_rifle", -1));
    int calls = 0;
    service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle* bundle) { calls += bundle != nullptr; }, false, false);
    ASSERT_TRUE(RunUntil([&] { return Errors("failed to load bundle").size() == 4; }, 30));
    const auto refusals = Errors("refused");
    ASSERT_EQ(refusals.size(), 4u);
    std::string wrong = bundles.Bytes("t_rifle");
    // Rebuilds what the peer sends: the right file with each byte inverted. The length is
    // unchanged, so it is the hash that gives the bytes away, and the test can name the received
    // hash in the expected message.
    for (char& c : wrong) c = static_cast<char>(~static_cast<unsigned char>(c));
    const auto received =
        engine::Hash128::Of(std::span(reinterpret_cast<const std::uint8_t*>(wrong.data()), wrong.size()));
    for (const auto& line : refusals)
        EXPECT_EQ(line, "Bundle t_rifle refused: hash " + HashOf("t_rifle").ToString() + " expected, " +
                            received.ToString() + " received");
    EXPECT_EQ(Errors("failed to load bundle")[3],
              "failed to load bundle, attempts count 4 next in 4.375 seconds");
    std::vector<engine::Hash128> versions;
    Cache().GetCachedVersions("t_rifle", versions);
    // Refused bytes must not reach the cache, where a later load would find them under the
    // bundle's name. The load itself stays active and its callback is not called with null in the
    // meantime.
    EXPECT_TRUE(versions.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(service->HasActiveLoading());

    // The peer down for a while, then back with the right bytes: one delivery.
    peer.ClearFaults();
    // Two refused connections before the good reply show that a change in the kind of failure does
    // not end the retries.
    peer.AddFault(Fault::Of(Kind::Refuse, "", 2));
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 60));
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Cache().IsVersionCached("t_rifle", HashOf("t_rifle")));
    EXPECT_FALSE(service->HasActiveLoading());
}

TEST_F(AssetBundleServiceTest, NamesThatAreNoBundleNamesNeverReachThePeer) {
    ASSERT_TRUE(LoadManifest());
    for (const char* bad : {"../x", "A/B", "", "a\\b", "t_knife/../notes"}) {
        bool answered = false;
        // Starts as a marker that is not null and is never dereferenced, so a null afterwards must
        // have come from the callback.
        engine::AssetBundle* got = reinterpret_cast<engine::AssetBundle*>(1);
        service->CacheBundle(
            bad,
            [&](engine::AssetBundle* bundle) {
                answered = true;
                got = bundle;
            },
            false, false);
        // A bad name is answered inside the call, before any frame, and never takes the tracked
        // slot.
        EXPECT_TRUE(answered) << bad;
        EXPECT_EQ(got, nullptr) << bad;
        EXPECT_FALSE(service->HasActiveLoading()) << bad;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string("Bad bundle name ") + bad)) << bad;
        // Starts as true for the same reason as the marker above: false has to come from the
        // signal's answer.
        bool checked = true;
        bus->FireSignal(CheckBundleCachedSignal{bad, [&](bool cached) { checked = cached; }});
        EXPECT_FALSE(checked) << bad;
    }
    engine::TextAsset* text = reinterpret_cast<engine::TextAsset*>(1);
    service->LoadResourceAsync<engine::TextAsset>("../notes", "notes",
                                                  [&](engine::TextAsset* t) { text = t; });
    EXPECT_EQ(text, nullptr);
    // Gives a wrongly started request two seconds to show up among the peer's paths.
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/Bundles//1/"}));
}

TEST_F(AssetBundleServiceTest, AReplyAboveTheLimitFailsTheAttempt) {
    ASSERT_TRUE(LoadManifest());
    // Lowered after the manifest has been loaded, so the limit must be read from the shared
    // settings at a later time than Load. The empty callback below is accepted; the log line alone
    // shows the result.
    settings->MaxBundleBytes = 10;
    service->CacheBundle("t_rifle", {}, false, true);
    ASSERT_TRUE(RunUntil([&] { return !Errors("Error on loading bundle").empty(); }, 5));
    EXPECT_EQ(Errors("Error on loading bundle")[0],
              "Error on loading bundle t_rifle: NetworkError Reply is larger than 10 bytes");
}

TEST_F(AssetBundleServiceTest, ACachedFileOffItsHashIsDroppedAndFetchedAgain) {
    ASSERT_TRUE(LoadManifest());
    int calls = 0;
    service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle*) { ++calls; }, false, true);
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 5));
    // A cached version lies under the bundle's name in a file named by its hash. The content is
    // replaced and the name kept, so the entry still looks present until its bytes are checked
    // against that name.
    std::ofstream(Cache().folder() / "t_rifle" / HashOf("t_rifle").ToString(),
                  std::ios::binary | std::ios::trunc)
        << "tampered";
    engine::Ref<engine::Texture2D> texture;
    service->CacheBundle(
        "t_rifle",
        [&](engine::AssetBundle* bundle) {
            ++calls;
            texture = bundle->LoadAsset<engine::Texture2D>("t_rifle");
        },
        false, true);
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }, 5));
    EXPECT_NE(texture.get(), nullptr);
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 2u);
    // The second download must have replaced the damaged file, not merely served this one load.
    EXPECT_TRUE(Cache().Read("t_rifle", HashOf("t_rifle"), 1 << 20).has_value());
}

TEST_F(AssetBundleServiceTest, CacheChecksWaitForTheManifest) {
    // A service that was never loaded answers no instead of failing.
    EXPECT_FALSE(AssetBundleService().BundleHasAnyCachedVersion("t_knife"));
    peer.AddFault(Fault::Of(Kind::ServerError, BundleServerPeer::kManifestFile, 1));
    Load();
    std::vector<bool> answers;
    bus->FireSignal(CheckBundleCachedSignal{"t_knife", [&](bool cached) { answers.push_back(cached); }});
    EXPECT_FALSE(service->ManifestAvailable());
    // The manifest's first retry comes after 2 seconds, so after one second the question must
    // still be waiting without an answer.
    RunUntil([] { return false; }, 1);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 10));
    // The waiting question is answered once when the manifest arrives, and the answer is no
    // because nothing has been cached yet.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(service->BundleHasAnyCachedVersion("t_knife"));
    bool done = false;
    service->CacheBundle(
        "t_knife", [&](engine::AssetBundle*) { done = true; }, true, true);
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    bus->FireSignal(CheckBundleCachedSignal{"t_knife", [&](bool cached) { answers.push_back(cached); }});
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(service->BundleHasAnyCachedVersion("t_knife"));
}

TEST_F(AssetBundleServiceTest, AShippedBundleLoadsFromTheStreamingAssets) {
    ASSERT_TRUE(LoadManifest());
    int ends = 0;
    auto subscription = service->OnBundleLoadEnd.Subscribe([&](std::string, rt::TimeSpan) { ++ends; });
    engine::Ref<engine::Texture2D> texture;
    service->CacheBundle(
        "t_knife",
        [&](engine::AssetBundle* bundle) { texture = bundle->LoadAsset<engine::Texture2D>("t_knife"); }, true,
        false);
    ASSERT_TRUE(RunUntil([&] { return texture.get() != nullptr; }, 5));
    EXPECT_EQ(texture->width(), 4);
    // A shipped copy raises no load end and asks the peer for nothing, but it is still stored in
    // the cache under the manifest's hash.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Requests("/Bundles//1/t_knife"), 0u);
    EXPECT_TRUE(Cache().IsVersionCached("t_knife", HashOf("t_knife")));
}

TEST_F(AssetBundleServiceTest, AssetsAndScenesLoadOutOfBundles) {
    std::vector<std::string> built;
    // Stands in for whatever builds a scene's content: it records the scene's name and data,
    // giving "SampleRange: two blocks".
    engine().scenes().RegisterDataBuilder(
        "Blocks", [&](engine::Scene scene, std::span<const std::uint8_t> data) {
            built.push_back(scene.name() + ": " + std::string(data.begin(), data.end()));
        });
    ASSERT_TRUE(LoadManifest());
    engine::Ref<engine::Texture2D> texture;
    service->LoadResourceAsync<engine::Texture2D>("t_rifle", "t_rifle",
                                                  [&](engine::Texture2D* t) { texture = t; });
    std::vector<engine::TextAsset*> texts;
    bool textsDone = false;
    // The answer keeps the order and length of the requested names. A missing asset leaves null in
    // its place, so "absent" gives null at 0 and "notes" is found at 1.
    service->LoadResourcesAsync<engine::TextAsset>("notes", {"absent", "notes"},
                                                   [&](std::vector<engine::TextAsset*> t) {
                                                       texts = std::move(t);
                                                       textsDone = true;
                                                   });
    bool sceneDone = false;
    service->LoadSceneResourceAsync(
        "sample_range", "SampleRange", true, [&] { sceneDone = true; }, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return texture.get() && textsDone && sceneDone; }, 10));
    EXPECT_EQ(texture->width(), 8);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], nullptr);
    EXPECT_EQ(texts[1]->text(), "plain words");
    EXPECT_EQ(built, (std::vector<std::string>{"SampleRange: two blocks"}));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("SampleRange").IsValid());
    // The bundle closed once the scene was in.
    EXPECT_FALSE(engine().scenes().HasStreamedScene("SampleRange"));
}

// Digits alone are read. A sign, a space or a trailing letter makes the whole text zero, and so
// does overflow: 18446744073709551615 is the largest 64-bit value and one more gives 0. A caller
// cannot tell a real "0" from unreadable text.
TEST(ResourceLoadOperationTest, TheSizeReadsAnUnsignedDecimalOrZero) {
    const struct {
        const char* text;
        std::uint64_t size;
    } cases[] = {{"123", 123},
                 {"0", 0},
                 {"", 0},
                 {"abc", 0},
                 {"-1", 0},
                 {"+5", 0},
                 {" 5", 0},
                 {"5 ", 0},
                 {"12x", 0},
                 {"18446744073709551615", 18446744073709551615ull},
                 {"18446744073709551616", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ResourceLoadOperationCoroutine::ParseContentLength(c.text), c.size) << c.text;
}

}  // namespace
}  // namespace fox::peers
