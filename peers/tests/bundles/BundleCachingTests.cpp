/*
 * Runs the bundle queue, the asset requests, the shipped bundles' task and the progress watch
 * together over one bundle service. Requests enter as bus signals; the queue holds them as tasks
 * by priority and gives one at a time to the service's tracked slot, while asset requests for a
 * cached bundle are loaded beside it. Many tests stall one transfer to freeze the queue, look at
 * levels and operations, then release it and compare the order of deliveries. The progress tests
 * mostly skip the network and use operations whose end they set themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/events/CloseNotificationSignal.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "peers/tests/bundles/BundleServiceTest.h"
#include "services/assets/AssetBundleResourcesService.h"
#include "services/assets/AssetRequestSignals.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/assets/CachingPopupController.h"
#include "services/assets/LoadingProgressService.h"
#include "services/assets/LocalBundlesCachingTask.h"

// The caching queue, the bundle and asset requests, the shipped bundles' caching and the caching
// progress, on a stepped clock against the bundle server peer.
namespace fox::peers {
namespace {

using services::assets::AssetBundleCacheTask;
using services::assets::AssetBundleResourcesService;
using services::assets::BundlePrioritizerService;
using services::assets::CacheBundleSignal;
using services::assets::CacheTaskList;
using services::assets::CachingPriority;
using services::assets::ChangeCachePrioritySignal;
using services::assets::GetAssetBundleSignal;
using services::assets::GetAssetSignal;
using services::assets::LoadingProgressService;
using services::assets::LocalBundlesCachingTask;
using services::assets::ResourceLoadOperation;
using services::assets::ShowBundleCachingProgressSignal;
using services::assets::ShowCachingProgressSignal;
using services::assets::StopObserveLoadingSignal;
using Fault = BundleServerPeer::Fault;
using Kind = BundleServerPeer::Fault::Kind;
using TaskPtr = std::shared_ptr<AssetBundleCacheTask>;

// Adds the queue, the request service and the progress service to the base fixture, and listens on
// the bus for the pop-up's show and close signals so that tests can count them.
class BundleCachingTest : public testing::BundleServiceTest {
protected:
    BundleCachingTest() {
        auto* executor = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // The executor and the resource loader are registered under their interfaces before any
        // service of this fixture is loaded from the container.
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(executor));
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        closes_ = bus->SubscribeScoped<backend::CloseNotificationSignal>(
            [this](const backend::CloseNotificationSignal&) {
                ++closes;
                // Keeps what had been delivered by the moment of the close. The deliveries go on
                // afterwards, so a test could not work this out from the final list.
                deliveredAtClose = delivered;
            },
            this);
        shows_ = bus->SubscribeScoped<ShowCachingProgressSignal>(
            [this](const ShowCachingProgressSignal& s) { shown.push_back(s.ItemName); }, this);
    }
    ~BundleCachingTest() override {
        // Fixes the order: the request service first, then the queue, then the progress. Left to
        // the members' own destruction, the progress would go first. The bundle service and the
        // engine belong to the base class and outlive all three.
        resources.reset();
        queue.reset();
        progress.reset();
    }

    // The manifest, then the queue and the requests' service.
    void LoadServices() {
        // If the manifest does not come, the ASSERT leaves just this helper, and the three
        // pointers stay null in the test that goes on.
        ASSERT_TRUE(LoadManifest());
        queue = core::ServiceInitializationExtensions::RegisterAndLoadNewService<BundlePrioritizerService>(
            container());
        resources =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<AssetBundleResourcesService>(
                container());
        progress = core::ServiceInitializationExtensions::RegisterAndLoadNewService<LoadingProgressService>(
            container());
    }
    // Queues the bundle; its deliveries are noted in `delivered` as "<name>" (or "<name>:<tag>").
    TaskPtr Enqueue(const std::string& name, CachingPriority priority, bool isLocal = false,
                    const std::string& tag = {}) {
        TaskPtr got;
        CacheBundleSignal signal;
        signal.BundleName = name;
        signal.CachingPriority = priority;
        signal.IsLocal = isLocal;
        // Called frames later, when the bundle has loaded, so the name and the tag are captured by
        // value. A null bundle is noted as "none".
        signal.Callback = [this, tag, name](engine::AssetBundle* bundle) {
            delivered.push_back(!bundle ? "none" : tag.empty() ? name : name + ":" + tag);
        };
        // Captures a local by reference, which holds because the queue hands over the task inside
        // FireSignal. A null result means that no task was given.
        signal.TaskCallback = [&](const TaskPtr& task) { got = task; };
        bus->FireSignal(signal);
        return got;
    }
    // Counts from the start of the test, not from the last call, and accepts more than asked for.
    // An extra delivery is caught by comparing the list itself.
    bool Delivered(std::size_t count, double seconds = 10) {
        return RunUntil([&] { return delivered.size() >= count; }, seconds);
    }
    // Names in queue order within one level. The task being downloaded is still listed in its
    // level until it is done.
    std::vector<std::string> Level(CachingPriority priority) const {
        std::vector<std::string> names;
        for (const auto& task : queue->Container(priority).Tasks) names.push_back(task->BundleName);
        return names;
    }
    // Needs the whole line to match, unlike Errors, which looks for a part of it.
    std::size_t Warnings(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log().Lines(engine::LogType::Warning)) n += line == text;
        return n;
    }
    // Writes the list of shipped bundles that the local caching task reads. Names go in without
    // escaping, so they must be plain. An empty list gives [], two names give ["a", "b"]. The old
    // file is replaced, so a test can write a new list between two starts.
    void WriteBundleBuilder(const std::vector<std::string>& names) {
        std::filesystem::create_directories(bundles.content() / "Config");
        std::ofstream out(bundles.content() / "Config" / "BundleBuilder.json", std::ios::trunc);
        out << R"({"$type": "FG.Core.AssetBundles.BundleBuilder", "StreamingAssetsResources": [)";
        for (std::size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << '"' << names[i] << '"';
        out << "]}";
    }

    // Null until a test loads them; not every test needs all three.
    std::shared_ptr<BundlePrioritizerService> queue;
    std::shared_ptr<AssetBundleResourcesService> resources;
    std::shared_ptr<LoadingProgressService> progress;
    std::vector<std::string> delivered;
    int closes = 0;
    std::vector<std::string> deliveredAtClose;
    std::vector<std::string> shown;

private:
    // Declared last so that they are destroyed first: their handlers write to the members above.
    rt::ScopedSubscription closes_;
    rt::ScopedSubscription shows_;
};

TEST_F(BundleCachingTest, TwoRequestsForOneBundleMakeOneTaskAndBothAreAnswered) {
    LoadServices();
    std::vector<std::string> order;
    const TaskPtr first = Enqueue("t_rifle", CachingPriority::Low, false, "first");
    // Runs while the bundle is still open but after the task has left the queue, so a handler that
    // asks for the same bundle again would find no task to join.
    first->OnFinished.Add([&](AssetBundleCacheTask&, engine::AssetBundle* bundle) {
        order.push_back(bundle && bundle->Contains("t_rifle") ? "finished, open" : "finished");
        EXPECT_EQ(queue->FindTask("t_rifle"), nullptr);
    });
    // The different case still finds the same task, which gains a second callback instead of a
    // second download.
    const TaskPtr second = Enqueue("T_Rifle", CachingPriority::Low, false, "second");
    EXPECT_EQ(first, second);
    EXPECT_EQ(queue->QueuedCount(), 1u);
    EXPECT_EQ(queue->CurrentCacheTask(), first);
    // The queue uses the service's tracked slot, so the task and the service must point at the
    // same operation.
    EXPECT_EQ(first->LoadOperation, service->CurrentOperation());
    ASSERT_TRUE(Delivered(2));
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"finished, open"}));
    // The callbacks are answered in the order of the requests, each noted with the name its caller
    // used.
    EXPECT_EQ(delivered, (std::vector<std::string>{"t_rifle:first", "T_Rifle:second"}));
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 1u);
    EXPECT_EQ(queue->QueuedCount(), 0u);
    EXPECT_EQ(queue->CurrentCacheTask(), nullptr);
    EXPECT_FALSE(service->HasActiveLoading());
    // The warning comes once, when the queue runs empty. Tests use its count to see how often that
    // happened.
    EXPECT_EQ(Warnings("Nothing to load"), 1u);
}

TEST_F(BundleCachingTest, LevelsServeInOrderAndAMoreUrgentRequestMovesAQueuedTaskToTheEnd) {
    LoadServices();
    // Holding this first and most urgent download keeps the queue still, so the requests below
    // change the levels without anything being served.
    peer.AddFault(Fault::Of(Kind::Stall, "notes"));
    Enqueue("notes", CachingPriority::High);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    Enqueue("t_knife", CachingPriority::Low);
    Enqueue("t_rifle", CachingPriority::Medium);
    Enqueue("sample_range", CachingPriority::Medium);
    // A more urgent request moves the task to the end of its new level and takes its source.
    const TaskPtr knife = Enqueue("t_knife", CachingPriority::Medium, true);
    EXPECT_TRUE(knife->IsLocal);
    EXPECT_EQ(knife->CachingPriority, CachingPriority::Medium);
    // A less urgent one, or one of the same level, moves nothing.
    Enqueue("t_rifle", CachingPriority::Low, true);
    Enqueue("sample_range", CachingPriority::Medium, true);
    EXPECT_EQ(Level(CachingPriority::Medium),
              (std::vector<std::string>{"t_rifle", "sample_range", "t_knife"}));
    // The moved task leaves nothing behind in its old level.
    EXPECT_TRUE(Level(CachingPriority::Low).empty());
    // A request that moves nothing does not change the source either: both repeats asked for the
    // local copy, and the rifle still comes from the peer.
    EXPECT_FALSE(queue->FindTask("t_rifle")->IsLocal);
    // A new level moves a queued task (to the end of that level) without pre-empting; an unknown name,
    // a bad one and the download in flight stay as they are.
    bus->FireSignal(ChangeCachePrioritySignal{"t_rifle", CachingPriority::HighMedium});
    bus->FireSignal(ChangeCachePrioritySignal{"absent", CachingPriority::High});
    bus->FireSignal(ChangeCachePrioritySignal{"../x", CachingPriority::High});
    bus->FireSignal(ChangeCachePrioritySignal{"notes", CachingPriority::Low});
    // The rifle is raised above its old neighbours. The notes were asked to go down to Low but are
    // in flight, so they keep their level and their download.
    EXPECT_EQ(Level(CachingPriority::HighMedium), (std::vector<std::string>{"t_rifle"}));
    EXPECT_EQ(Level(CachingPriority::High), (std::vector<std::string>{"notes"}));
    EXPECT_EQ(queue->QueuedCount(), 4u);
    EXPECT_EQ(queue->CurrentCacheTask()->BundleName, "notes");
    EXPECT_FALSE(queue->CurrentCacheTask()->LoadOperation->Finished());

    ReleaseStalled();
    // Four tasks give seven deliveries: the notes were asked for once, the other three twice.
    ASSERT_TRUE(Delivered(7));
    // HighMedium is served before Medium, so the rifle comes first after the notes. Within Medium
    // the range was queued before the knife was moved there. Each task answers both of its
    // callbacks before the next one is served.
    EXPECT_EQ(delivered, (std::vector<std::string>{"notes", "t_rifle", "t_rifle", "sample_range",
                                                   "sample_range", "t_knife", "t_knife"}));
    // The moved task came from the streaming assets.
    EXPECT_EQ(Requests("/Bundles//1/t_knife"), 0u);
    EXPECT_EQ(Warnings("Nothing to load"), 1u);
}

TEST_F(BundleCachingTest, AnUrgentRequestPreEmptsALessUrgentDownloadWhichIsFetchedAgainLater) {
    LoadServices();
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    const TaskPtr rifle = Enqueue("t_rifle", CachingPriority::Low);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    // Kept because the task gets a new operation when it is downloaded again, and the old one is
    // needed for the comparisons below.
    const auto firstDownload = rifle->LoadOperation;
    // As urgent as the download in flight: queued behind it.
    Enqueue("notes", CachingPriority::Low);
    // Pre-empting takes a strictly higher priority; an equal one waits its turn.
    EXPECT_EQ(queue->CurrentCacheTask(), rifle);
    EXPECT_FALSE(firstDownload->Finished());
    // More urgent: the download in flight is cancelled, the urgent one starts.
    const TaskPtr knife = Enqueue("t_knife", CachingPriority::High);
    EXPECT_EQ(queue->CurrentCacheTask(), knife);
    EXPECT_EQ(service->CurrentOperation(), knife->LoadOperation);
    EXPECT_TRUE(firstDownload->Finished());  // cancelled after its request was attached
    // The pre-empted task keeps its place at the head of its level, so it is fetched again before
    // the notes, which came later.
    EXPECT_EQ(Level(CachingPriority::Low), (std::vector<std::string>{"t_rifle", "notes"}));
    ReleaseStalled();
    ASSERT_TRUE(Delivered(3));
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"t_knife", "t_rifle", "notes"}));
    // The cancelled operation is not reused. The peer is asked a second time, and the single
    // callback is still answered once.
    EXPECT_NE(rifle->LoadOperation, firstDownload);
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 2u);
    EXPECT_TRUE(Cache().IsVersionCached("t_rifle", HashOf("t_rifle")));
}

TEST_F(BundleCachingTest, TheDownloadingBundleAskedForMoreUrgentlyMovesWithoutACancel) {
    LoadServices();
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    const TaskPtr rifle = Enqueue("t_rifle", CachingPriority::Low, false, "low");
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    const auto download = rifle->LoadOperation;
    Enqueue("t_knife", CachingPriority::Low);
    // The more urgent request is for the bundle already being downloaded. Cancelling would throw
    // away work that serves both requests, so the task just changes its level.
    Enqueue("t_rifle", CachingPriority::High, false, "high");
    EXPECT_EQ(rifle->CachingPriority, CachingPriority::High);
    EXPECT_EQ(Level(CachingPriority::High), (std::vector<std::string>{"t_rifle"}));
    // Same operation and not finished, hence neither cancelled nor restarted.
    EXPECT_EQ(service->CurrentOperation(), download);
    EXPECT_FALSE(download->Finished());
    ReleaseStalled();
    ASSERT_TRUE(Delivered(3));
    // The running download serves the old and the new request together, before the knife that
    // waited in the lower level.
    EXPECT_EQ(delivered, (std::vector<std::string>{"t_rifle:low", "t_rifle:high", "t_knife"}));
    EXPECT_EQ(rifle->LoadOperation, download);
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 1u);
}

TEST_F(BundleCachingTest, NamesThatAreNoBundleNamesAreAnsweredWithNoneAtOnce) {
    LoadServices();
    bool taskGiven = false;
    // Each entry says whether that request was answered with null, so three true values also prove
    // that each answer came exactly once and before any frame.
    std::vector<bool> answers;
    CacheBundleSignal cache;
    cache.BundleName = "../notes";
    cache.Callback = [&](engine::AssetBundle* bundle) { answers.push_back(bundle == nullptr); };
    cache.TaskCallback = [&](const TaskPtr&) { taskGiven = true; };
    bus->FireSignal(cache);
    bus->FireSignal(GetAssetSignal{"a/b", CachingPriority::High,
                                   [&](engine::Object* asset) { answers.push_back(asset == nullptr); }});
    bus->FireSignal(GetAssetBundleSignal{"", CachingPriority::High, [&](engine::AssetBundle* bundle) {
                                             answers.push_back(bundle == nullptr);
                                         }});
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(taskGiven);
    EXPECT_EQ(queue->QueuedCount(), 0u);
    EXPECT_FALSE(service->HasActiveLoading());
    // One error for each of the three signals, so no kind of request skips the name check.
    EXPECT_EQ(Errors("Bad bundle name").size(), 3u);
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/Bundles//1/"}));
}

TEST_F(BundleCachingTest, AssetRequestsForACachedBundleShareOneLoadAndNeverEnterTheQueue) {
    LoadServices();
    bool cached = false;
    // Forced, so it fills the cache beside the tracked slot and the queue never learns of it.
    service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle*) { cached = true; }, false, true);
    ASSERT_TRUE(RunUntil([&] { return cached; }, 5));
    // The queue busy with another bundle.
    peer.AddFault(Fault::Of(Kind::Stall, "notes"));
    Enqueue("notes", CachingPriority::Low);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    // Kept to show at the end that the queue's download was neither replaced nor cancelled by the
    // cached requests.
    const auto download = service->CurrentOperation();

    std::vector<std::pair<std::string, engine::Object*>> answers;
    // Both signals are sent before any frame runs, so the second finds the first one's load still
    // open and adds its callback to it.
    for (const char* who : {"a", "b"})
        bus->FireSignal(GetAssetSignal{
            "t_rifle", CachingPriority::High,
            [&answers, who](engine::Object* asset) { answers.emplace_back(who, asset); }, true});
    ASSERT_NE(resources->LoadingFromCache("t_rifle"), nullptr);
    EXPECT_EQ(resources->LoadingFromCache("t_rifle")->CallbackCount(), 2u);
    engine::Ref<engine::AssetBundle> open;
    bool bundleAnswered = false;
    // Asks for the bundle instead of an asset and is answered while the bundle is open, so it can
    // load from it inside the callback but must not keep it.
    bus->FireSignal(GetAssetBundleSignal{"t_rifle", CachingPriority::High, [&](engine::AssetBundle* bundle) {
                                             bundleAnswered = true;
                                             open = bundle;
                                             EXPECT_NE(bundle->LoadAsset<engine::Texture2D>("t_rifle"),
                                                       nullptr);
                                         }});
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2 && bundleAnswered; }, 5));
    EXPECT_EQ(answers[0].first, "a");
    EXPECT_EQ(answers[1].first, "b");
    ASSERT_NE(dynamic_cast<engine::Texture2D*>(answers[0].second), nullptr);
    // One load means one object: both callers get the same texture, in the order in which they
    // asked.
    EXPECT_EQ(answers[0].second, answers[1].second);
    // The entry goes once its callbacks are answered. If it stayed, the later request would join a
    // load that never answers again.
    EXPECT_EQ(resources->LoadingFromCache("t_rifle"), nullptr);
    EXPECT_EQ(open.get(), nullptr);  // closed once its callback returned
    // Nothing of this touched the queue or its download.
    EXPECT_EQ(service->CurrentOperation(), download);
    EXPECT_EQ(queue->QueuedCount(), 1u);
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 1u);
    // Two lines for three requests, as many as there were signals sent with the trailing true.
    EXPECT_EQ(Errors("Resource service -=Cached=- t_rifle").size(), 2u);

    // After the delivery a request loads again.
    bus->FireSignal(GetAssetSignal{"t_rifle", CachingPriority::Low,
                                   [&](engine::Object* asset) { answers.emplace_back("c", asset); }});
    // The cache answers again through a new load, as the shared one has already ended.
    EXPECT_NE(resources->LoadingFromCache("t_rifle"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }, 5));
    EXPECT_NE(dynamic_cast<engine::Texture2D*>(answers[2].second), nullptr);
    // Lets the held reply go before the fixture is torn down.
    ReleaseStalled();
}

TEST_F(BundleCachingTest, UncachedRequestsGoThroughTheQueueAndAnUrgentOnePreEmpts) {
    LoadServices();
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    Enqueue("t_rifle", CachingPriority::Low);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    std::string text;
    bus->FireSignal(GetAssetSignal{"Notes", CachingPriority::High,
                                   [&](engine::Object* asset) {
                                       auto* t = dynamic_cast<engine::TextAsset*>(asset);
                                       // Anything but a text asset is noted as "none", so the wait
                                       // below ends on a wrong answer too and the comparison
                                       // reports it.
                                       text = t ? t->text() : "none";
                                   },
                                   true});
    // The switch has happened by the time FireSignal returns, and the task carries the name in
    // lower case although the signal wrote "Notes".
    EXPECT_EQ(queue->CurrentCacheTask()->BundleName, "notes");
    int bundleCalls = 0;
    bus->FireSignal(
        GetAssetBundleSignal{"sample_range", CachingPriority::Medium,
                             [&](engine::AssetBundle* bundle) { bundleCalls += bundle != nullptr; }});
    ReleaseStalled();  // the pre-empted request's reply, which nothing waits for now
    ASSERT_TRUE(RunUntil([&] { return !text.empty() && bundleCalls == 1; }, 10));
    // The asset is found in the bundle although the caller named the bundle with a capital.
    EXPECT_EQ(text, "plain words");
    for (const char* line : {"Resource service -=Request=- notes", "Resource service -=Ready=- notes"})
        EXPECT_EQ(Errors(line).size(), 1u) << line;
    // The one entry is the pre-empted rifle. The two bus requests above have callbacks of their
    // own and write nothing to this list.
    ASSERT_TRUE(Delivered(1));
    // Cancelled once and fetched again, hence two requests.
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 2u);
}

// ---- the shipped bundles' caching ----

class LocalBundlesCachingTest : public BundleCachingTest {
protected:
    // Runs the task as the start-up list does: injected, then Run.
    std::shared_ptr<LocalBundlesCachingTask> Start() {
        auto task = std::make_shared<LocalBundlesCachingTask>();
        container().BuildUp(task->GetType(), *task);
        // Subscribed before Run, because the task can complete inside Run and the event would be
        // missed. A second Start puts new subscriptions in place of the old ones.
        completions_ = task->OnComplete.Subscribe([this](core::Task&) { ++completed; });
        failures_ = task->OnFailed.Subscribe([this](core::Task&, const std::exception_ptr&) { ++failed; });
        task->Run();
        return task;
    }
    // Both counters add up over repeated starts within a test.
    int completed = 0;
    int failed = 0;

private:
    rt::ScopedSubscription completions_;
    rt::ScopedSubscription failures_;
};

TEST_F(LocalBundlesCachingTest, AnEmptyListOrEveryBundleCachedCompletesWithoutQueueing) {
    WriteBundleBuilder({});
    LoadServices();
    auto task = Start();
    // Checked without a single frame: nothing to cache means completion inside Run.
    EXPECT_EQ(completed, 1);

    bool done = false;
    // Caches the shipped copy with a forced load, so the queue stays untouched and its warning
    // count can still be expected to be zero.
    service->CacheBundle(
        "t_knife", [&](engine::AssetBundle*) { done = true; }, true, true);
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    WriteBundleBuilder({"t_knife"});
    task = Start();
    EXPECT_EQ(completed, 2);  // the answer comes at once: the manifest is there
    EXPECT_EQ(queue->QueuedCount(), 0u);
    // The queue warns when it runs empty, so no warning at all shows that nothing ever went
    // through it.
    EXPECT_EQ(Warnings("Nothing to load"), 0u);
    EXPECT_EQ(failed, 0);
}

TEST_F(LocalBundlesCachingTest, ANameListedTwiceIsOneTaskAndTheLocalCopyPreEmptsALessUrgentDownload) {
    WriteBundleBuilder({"t_knife", "t_knife"});
    LoadServices();
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    // Medium is below the level the shipped bundles are cached at, so the start of the task below
    // takes the slot from it.
    const TaskPtr rifle = Enqueue("t_rifle", CachingPriority::Medium);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    auto task = Start();
    // The list keeps an entry for each name in the file, and both entries point to the one task
    // the queue made.
    ASSERT_EQ(task->CachingTasks().size(), 2u);
    EXPECT_EQ(task->CachingTasks()[0], task->CachingTasks()[1]);
    EXPECT_EQ(queue->CurrentCacheTask(), task->CachingTasks()[0]);
    EXPECT_TRUE(queue->CurrentCacheTask()->IsLocal);
    EXPECT_TRUE(rifle->LoadOperation->Finished());  // cancelled
    EXPECT_EQ(completed, 0);
    ReleaseStalled();
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 5));
    // The task waits for its own bundles and not for the queue to empty, so it completes before
    // the rifle has been fetched again.
    EXPECT_TRUE(delivered.empty());  // the pre-empted download comes after
    ASSERT_TRUE(Delivered(1));
    RunUntil([] { return false; }, 1);
    // One completion although the finished bundle stands twice in the list.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Cache().IsVersionCached("t_knife", HashOf("t_knife")));
    EXPECT_EQ(Requests("/Bundles//1/t_knife"), 0u);
    EXPECT_EQ(Requests("/Bundles//1/t_rifle"), 2u);
}

TEST_F(LocalBundlesCachingTest, WithTheManifestUnreachableItWaitsAndCompletesOnceThePeerAnswers) {
    WriteBundleBuilder({"t_knife"});
    // Attempts fail at about 0, 2 and 4.5 seconds, since the waits are 2 and 2.5. The next wait is
    // 3.25, so the good answer cannot come before about 7.75 seconds.
    peer.AddFault(Fault::Of(Kind::Refuse, BundleServerPeer::kManifestFile, 3));
    Load();
    // The queue is loaded by hand because LoadServices insists on a manifest, which this test
    // withholds at first.
    queue = core::ServiceInitializationExtensions::RegisterAndLoadNewService<BundlePrioritizerService>(
        container());
    auto task = Start();
    // Six seconds end before the earliest good answer at about 7.75, so the task must still be
    // waiting, neither completed nor failed.
    RunUntil([&] { return completed > 0; }, 6);
    EXPECT_EQ(completed, 0);
    EXPECT_GE(Errors("failed to load manifest").size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 20));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Errors("failed to load manifest").size(), 3u);
    EXPECT_TRUE(Cache().IsVersionCached("t_knife", HashOf("t_knife")));
}

// ---- the caching progress ----

// An operation whose end a test decides.
class SteppedOperation final : public ResourceLoadOperation {
public:
    const std::string& BundleName() const override { return name_; }
    // Jumps from empty to full with no steps between, so a bar's value follows from the number of
    // finished downloads.
    float Progress01() const override { return finished ? 1.0f : 0.0f; }
    std::uint64_t DownloadedBytes() const override { return 0; }
    std::uint64_t BundleSize() const override { return 0; }
    bool Finished() const override { return finished; }
    // A cancelled operation reports itself finished, just like a completed one, so a watcher of
    // Finished() cannot tell them apart.
    void Cancel() override { finished = true; }
    bool finished = false;

private:
    std::string name_ = "stepped";
};

class CachingProgressTest : public BundleCachingTest {
protected:
    CachingProgressTest() {
        // Loads the progress service alone. No manifest, queue or bundle service is needed,
        // because the tasks are built by hand.
        progress = core::ServiceInitializationExtensions::RegisterAndLoadNewService<LoadingProgressService>(
            container());
    }
    // A task whose download has started, and its operation.
    std::pair<TaskPtr, std::shared_ptr<SteppedOperation>> Started(const std::string& name) {
        auto task = std::make_shared<AssetBundleCacheTask>(CachingPriority::High, name, nullptr, false);
        auto operation = std::make_shared<SteppedOperation>();
        // An attached operation is what marks a download as started; a task without one counts as
        // still waiting.
        task->LoadOperation = operation;
        return {task, operation};
    }
    void Show(const std::string& item, CacheTaskList tasks) {
        // The list is fixed once it is sent, but its tasks are shared. An operation attached to a
        // task later is therefore seen by the running watch.
        bus->FireSignal(
            ShowBundleCachingProgressSignal{item, std::make_shared<const CacheTaskList>(std::move(tasks))});
    }
};

TEST_F(CachingProgressTest, AnEmptyListClosesOnTheFirstStep) {
    Show("rifle", {});
    EXPECT_EQ(shown, (std::vector<std::string>{"rifle"}));
    // The close arrives inside FireSignal: with no tasks there is nothing to count, and the first
    // step runs at once.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(progress->ObservedTasks().has_value());
    EXPECT_FALSE(progress->Watching());
}

TEST_F(CachingProgressTest, ThePopUpClosesTheFrameAfterTheLastCountAndASecondShowReplacesTheFirst) {
    auto [a, aOperation] = Started("a");
    auto [b, bOperation] = Started("b");
    auto waiting = std::make_shared<AssetBundleCacheTask>(CachingPriority::Low, "c", nullptr, false);
    // The second call comes while the first watch is running. It takes over the observed list, and
    // the pop-up is shown for each of the two.
    Show("first", {a});
    Show("second", {waiting, b});
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(progress->ObservedTasks().has_value());
    EXPECT_EQ(progress->ObservedTasks()->Name, "second");
    // This task belongs to the replaced watch. If that watch were still alive, the finished
    // operation would close the pop-up in the frames below.
    aOperation->finished = true;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(closes, 0);  // the first watch was stopped, not closed
    bOperation->finished = true;
    Frame();  // b counted
    EXPECT_EQ(closes, 0);
    // The task without a download is skipped until its download starts.
    const auto cOperation = Started("c").second;
    // The task has sat in the list from the start and becomes countable here. Its operation is not
    // finished yet, so the next two frames change nothing.
    waiting->LoadOperation = cOperation;
    Frame();
    Frame();
    EXPECT_EQ(closes, 0);
    cOperation->finished = true;
    Frame();  // c counted: two of two
    EXPECT_EQ(closes, 0);
    // The count is full, yet the list stays until the close one frame later, so a pop-up can still
    // read it to show the last step.
    EXPECT_TRUE(progress->ObservedTasks().has_value());
    Frame();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(progress->ObservedTasks().has_value());
    // The watch has ended with the close; further frames must not send a second one.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(closes, 1);
}

TEST_F(CachingProgressTest, AStopEndsTheWatchWithoutClosing) {
    auto [a, aOperation] = Started("a");
    Show("rifle", {a});
    bus->FireSignal(StopObserveLoadingSignal{});
    aOperation->finished = true;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(progress->Watching());
    // A stop leaves the observed list in place, whereas a close clears it. Watching() is the way
    // to tell whether a watch still runs.
    EXPECT_EQ(progress->ObservedTasks()->Name, "rifle");
}

// The caching pop-up counts the watched downloads over the service's list and fills its line with the
// running one's progress.
TEST_F(CachingProgressTest, ThePopUpCountsEachFinishedDownloadOfTheWatchedTasks) {
    auto [a, aOperation] = Started("a");
    auto [b, bOperation] = Started("b");
    auto [c, cOperation] = Started("c");
    // Shown before the pop-up exists, so the service already has its list of three when the pop-up
    // first asks for it.
    Show("rifle", {a, b, c});
    auto* root = engine::GameObject::Create("CachingPopup");
    // Kept inactive while it is put together. The controller wakes when the root is switched on,
    // and by then its text and its line must be set.
    root->SetActive(false);
    auto* popup = root->AddComponent<services::assets::CachingPopupController>();
    popup->_CountText = engine::Ref<engine::Text>(
        engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>());
    auto* line =
        engine::GameObject::Create("Line", root->transform())->AddComponent<ui::SimpleProgressLine>();
    popup->_ProgressLine = engine::Ref<ui::SimpleProgressLine>(line);
    root->SetActive(true);
    ASSERT_EQ(popup->_ProgressService, progress) << "taken from the global container as it wakes";
    popup->SetParameters(ui::GlobalNotification::GlobalNotificationSignal{});
    EXPECT_EQ(popup->_CountText->text(), "0/3");
    // Nothing has finished, so the line shows its smallest fill rather than the running download's
    // 0.
    EXPECT_FLOAT_EQ(line->Progress().Value, ui::SimpleProgressLine::kEmptySliver);
    aOperation->finished = true;
    // Two frames let the finished download be counted and the change reach the text and the line.
    Frame();
    Frame();
    EXPECT_EQ(popup->_CountText->text(), "1/3");
    // One finished download out of three, with the next at 0, fills a third of the line.
    EXPECT_FLOAT_EQ(line->Progress().Value, 1.0f / 3.0f);
    // One download at a time: the queue starts the next only after the last.
    bOperation->finished = true;
    Frame();
    Frame();
    EXPECT_EQ(popup->_CountText->text(), "2/3");
    cOperation->finished = true;
    Frame();
    // The pop-up runs for one more frame after the last download has ended, which gives it the
    // step in which the line becomes full.
    EXPECT_TRUE(popup->Running());
    Frame();
    EXPECT_FLOAT_EQ(line->Progress().Value, 1.0f);
    EXPECT_FALSE(popup->Running());
}

TEST_F(BundleCachingTest, APreEmptedDownloadCountsOnceAndAgainWhenItDownloads) {
    LoadServices();
    // Both queued tasks share the Low level, so the rifle is the one in flight and the notes are
    // waiting when the watch begins.
    peer.AddFault(Fault::Of(Kind::Stall, "t_rifle"));
    const TaskPtr rifle = Enqueue("t_rifle", CachingPriority::Low);
    const TaskPtr notes = Enqueue("notes", CachingPriority::Low);
    ASSERT_TRUE(RunUntil([&] { return peer.stalled() == 1; }, 5));
    bus->FireSignal(ShowBundleCachingProgressSignal{
        "rifle", std::make_shared<const CacheTaskList>(CacheTaskList{rifle, notes})});
    // The watch takes a step on the rifle's first operation before that operation is cancelled and
    // replaced.
    Frame();
    Enqueue("t_knife", CachingPriority::High);  // pre-empts the rifle: one count
    ReleaseStalled();
    // The knife, then the rifle again: its second download counts too, and the pop-up closes with the
    // notes not downloaded yet.
    ASSERT_TRUE(RunUntil([&] { return closes > 0; }, 10));
    // The watch ends at two counts for its two tasks. The cancelled rifle gives the first and its
    // second download the other; the knife is not in the list and gives none. So the notes are
    // still missing here.
    EXPECT_EQ(deliveredAtClose, (std::vector<std::string>{"t_knife", "t_rifle"}));
    ASSERT_TRUE(Delivered(3));
    // The notes arrive after the watch has ended and cause no second close.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace fox::peers
