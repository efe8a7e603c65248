// links: fox_services fox_bench
// The bundle caching queue: CacheBundleSignals over its five levels, one in ten more urgent than the
// download in flight (a pre-emption, its download then delivered) and one priority change per ten,
// against the same steps on five std::deques and an unordered_map, same run. No download runs: the
// asset bundle service starts and cancels its operations, and a delivery is its completion's steps
// (the slot cleared, OnLoadFinished raised). A second measure: 10,000 requests against 1,000.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "core/di/Container.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/assets/ResourceLoadOperationCoroutine.h"

namespace {

using namespace fox;
using services::assets::AssetBundleService;
using services::assets::BundlePrioritizerService;
using services::assets::CacheBundleSignal;
using services::assets::CachingPriority;
using services::assets::ChangeCachePrioritySignal;

// One step of the workload.
struct Step {
    enum Kind { Request, Change, Deliver } kind = Request;
    std::string name;
    CachingPriority priority = CachingPriority::Low;
};

// `count` requests: nine in ten at HighMedium to Low, the tenth at High (pre-empting, then delivered),
// and a change of level for a queued bundle every ten.
std::vector<Step> Workload(int count) {
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const bool urgent = i % 10 == 9;
        steps.push_back({Step::Request, "bundle_" + std::to_string(i),
                         urgent ? CachingPriority::High : static_cast<CachingPriority>(1 + i % 4)});
        if (urgent) steps.push_back({Step::Deliver, {}, {}});
        if (i % 10 == 5)
            steps.push_back(
                {Step::Change, "bundle_" + std::to_string(i - 3), static_cast<CachingPriority>(4 - i % 4)});
    }
    return steps;
}

// The client's pieces the queue talks to, on an engine whose frames never run.
struct Client {
    Client() {
        engine::Engine::Options options;
        options.clock = std::make_shared<engine::ManualClock>();
        options.consoleToSpdlog = false;
        options.contentRoot = std::filesystem::path(FOX_SOURCE_DIR) / "content";
        engine = std::make_unique<engine::Engine>(options);
        bus = std::make_shared<core::SignalBus>();
        container.RegisterInstance(bus);
        auto* provider = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container.RegisterInstance(core::ShareEngineObject(provider));
        container.RegisterInstance(std::make_shared<services::assets::AssetBundleServiceSettings>());
        service = std::make_shared<AssetBundleService>();
        container.BuildUp(service->GetType(), *service);
        container.RegisterInstance(service);
        stub = engine::BundleRequest::Get({});
    }

    // What the service's completion of the tracked download does, without a bundle: the slot cleared,
    // OnLoadFinished, then the requests' callbacks.
    void Deliver(BundlePrioritizerService& queue) {
        const auto task = queue.CurrentCacheTask();
        auto operation = std::static_pointer_cast<services::assets::ResourceLoadOperationCoroutine>(
            service->CurrentOperation());
        operation->SetRequest(stub);
        service->StopCaching();
        service->OnLoadFinished.Invoke(nullptr);
        task->RunCallbacks(nullptr);
    }

    long long Run(const std::vector<Step>& steps) {
        auto queue = std::make_shared<BundlePrioritizerService>();
        container.BuildUp(queue->GetType(), *queue);
        queue->LoadService();
        long long delivered = 0;
        CacheBundleSignal request;
        request.Callback = [&delivered](engine::AssetBundle*) { ++delivered; };
        for (const Step& step : steps) {
            switch (step.kind) {
                case Step::Request:
                    request.BundleName = step.name;
                    request.CachingPriority = step.priority;
                    bus->FireSignal(request);
                    break;
                case Step::Change:
                    bus->FireSignal(ChangeCachePrioritySignal{step.name, step.priority});
                    break;
                case Step::Deliver: Deliver(*queue); break;
            }
        }
        const long long queued = static_cast<long long>(queue->QueuedCount());
        service->StopCaching();
        return queued + delivered;
    }

    std::unique_ptr<engine::Engine> engine;
    core::Container container;
    std::shared_ptr<core::SignalBus> bus;
    std::shared_ptr<AssetBundleService> service;
    std::shared_ptr<engine::BundleRequest> stub;
};

// The same queue on plain containers: a task per name, five deques of tasks, the current task and an
// operation handle per started download.
struct PlainQueue {
    struct Task {
        int priority = 0;
        std::string name;
        bool isLocal = false;
        std::vector<std::function<void(engine::AssetBundle*)>> callbacks;
        std::shared_ptr<int> operation;
    };

    void Remove(Task* task) {
        auto& level = levels[static_cast<std::size_t>(task->priority)];
        for (auto it = level.begin(); it != level.end(); ++it)
            if (*it == task) {
                level.erase(it);
                return;
            }
    }
    void Add(Task* task) {
        levels[static_cast<std::size_t>(task->priority)].push_back(task);
        TryStart();
    }
    void TryStart() {
        if (active) return;
        for (auto& level : levels)
            if (!level.empty()) {
                current = level.front();
                current->operation = std::make_shared<int>(0);
                active = true;
                return;
            }
    }
    void Request(const std::string& name, int priority,
                 const std::function<void(engine::AssetBundle*)>& callback) {
        auto found = tasks.find(name);
        Task* task;
        if (found == tasks.end()) {
            auto made = std::make_unique<Task>();
            made->priority = priority;
            made->name = name;
            made->callbacks.push_back(callback);
            task = made.get();
            tasks.emplace(name, std::move(made));
            Add(task);
        } else {
            task = found->second.get();
            task->callbacks.push_back(callback);
            if (priority < task->priority) {
                Remove(task);
                task->priority = priority;
                Add(task);
            }
        }
        if (current && priority < current->priority) {
            active = false;
            TryStart();
        }
    }
    void Change(const std::string& name, int priority) {
        if (current && current->name == name) return;
        auto found = tasks.find(name);
        if (found == tasks.end()) return;
        Remove(found->second.get());
        found->second->priority = priority;
        Add(found->second.get());
    }
    void Deliver(long long& delivered) {
        Task* done = current;
        Remove(done);
        auto callbacks = std::move(done->callbacks);
        tasks.erase(done->name);
        current = nullptr;
        active = false;
        TryStart();
        for (auto& callback : callbacks) callback(nullptr), ++delivered;
    }

    std::array<std::deque<Task*>, 5> levels;
    std::unordered_map<std::string, std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
    bool active = false;
};

long long RunPlain(const std::vector<Step>& steps) {
    PlainQueue queue;
    long long delivered = 0;
    std::function<void(engine::AssetBundle*)> callback = [&delivered](engine::AssetBundle*) { ++delivered; };
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Request: queue.Request(step.name, static_cast<int>(step.priority), callback); break;
            case Step::Change: queue.Change(step.name, static_cast<int>(step.priority)); break;
            case Step::Deliver: queue.Deliver(delivered); break;
        }
    }
    return static_cast<long long>(queue.tasks.size()) + delivered;
}

void BM_BundleQueue(benchmark::State& state) {
    Client client;
    const auto steps = Workload(static_cast<int>(state.range(0)));
    bench::TimeAgainstBaseline(
        state, state.range(0), "allocs_per_request", [&] { return client.Run(steps); },
        [&] { return RunPlain(steps); });
}
BENCHMARK(BM_BundleQueue)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// How the queue's time grows: 10,000 requests over 1,000, both timed in every iteration.
void BM_BundleQueueScaling(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Client client;
    const auto small = Workload(1000);
    const auto large = Workload(10000);
    Clock::duration smallTime{}, largeTime{};
    long long sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < 10; ++i) sink += client.Run(small);
        const auto t1 = Clock::now();
        sink += client.Run(large);
        const auto t2 = Clock::now();
        smallTime += (t1 - t0) / 10;
        largeTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    benchmark::DoNotOptimize(sink);
    state.counters["over_1000"] =
        std::chrono::duration<double>(largeTime).count() / std::chrono::duration<double>(smallTime).count();
}
BENCHMARK(BM_BundleQueueScaling)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
