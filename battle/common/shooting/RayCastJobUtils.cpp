#include "battle/common/shooting/RayCastJobUtils.h"

#include <exception>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "runtime/ClientLocal.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {

namespace {

using engine::RaycastCommand;
using engine::RaycastHit;

struct State {
    std::vector<RayCastUtilityData> queue;
    // Kept between runs so that a steady frame allocates nothing.
    std::vector<RayCastUtilityData> running;
    std::vector<RaycastCommand> commands;
    std::vector<RaycastHit> results;
    std::int32_t totalRayCasts = 0;
    std::int32_t rayCastPerSecond = 0;
    std::int32_t maxRayCast = 0;
    std::int32_t publicPerSecond = 0;
    std::int32_t publicMax = 0;
    double sinceReport = 0;
    engine::Engine* hooked = nullptr;
    rt::Subscription hook;
    rt::ScopedSubscription quitting;
};

// Each client's rays go through its own engine's physics and frame.
State& S() {
    static rt::ClientLocal<State> state;
    return state.Get();
}

// A requester's callback failed: the failure is logged and the batch goes on.
void LogFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogException(e);
    } catch (...) {
        core::ConsoleLog::LogError("Raycast job: a callback threw a non-standard exception");
    }
}

void ReportRayCastStatistics() {
    State& s = S();
    s.publicPerSecond = s.rayCastPerSecond;
    s.publicMax = s.maxRayCast;
    s.rayCastPerSecond = 0;
    s.maxRayCast = 0;
}

void Tick() {
    State& s = S();
    RayCastJobUtils::ExecuteQueuedRayCasts();
    if (s.hooked) {
        s.sinceReport += s.hooked->time().unscaledDeltaTime();
        if (s.sinceReport >= 1.0) {
            s.sinceReport = 0;
            ReportRayCastStatistics();
        }
    }
}

// The executor rides on the current engine's frame; a new engine (tests, a restart) gets it anew.
void EnsureExecutor() {
    State& s = S();
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || engine == s.hooked) return;
    if (s.hooked) s.hooked->RemoveLoopHook(s.hook);
    s.hooked = engine;
    // Statistics start again with the engine, as the timers did at start.
    s.sinceReport = 0;
    s.rayCastPerSecond = s.maxRayCast = s.publicPerSecond = s.publicMax = 0;
    s.hook = engine->AddLoopHook(engine::PlayerLoopPoint::Update, &Tick);
    s.quitting = engine->quitting.Subscribe([] {
        State& st = S();
        // The requesters go with the engine: nothing is left to answer.
        st.hooked = nullptr;
        st.queue.clear();
    });
}

}  // namespace

void RayCastJobUtils::RayCastJob(std::int32_t numberOfRays, RayLengthFunc rayLenCalc, std::int32_t layerMask,
                                 RayVectorFunc directionCalc, RayVectorFunc positionCalc,
                                 RayResultsFunc onResults, bool forced, bool hitTriggers) {
    if (numberOfRays < 0) throw std::invalid_argument("RayCastJob: negative number of rays");
    if (numberOfRays > 0 && (!rayLenCalc || !directionCalc || !positionCalc)) {
        throw std::invalid_argument("RayCastJob: a ray callback is missing");
    }
    EnsureExecutor();
    S().queue.push_back(RayCastUtilityData{numberOfRays, std::move(directionCalc), std::move(positionCalc),
                                           std::move(rayLenCalc), layerMask, std::move(onResults),
                                           hitTriggers});
    if (forced) ExecuteQueuedRayCasts();
}

void RayCastJobUtils::Prewarm() {
    RayCastJob(
        1, [](int) { return 1.0f; }, 0,
        [](int) {
            return engine::Vector3{0, 0, 0};
        },
        [](int) {
            return engine::Vector3{0, 0, 0};
        },
        nullptr, false);
}

void RayCastJobUtils::ExecuteQueuedRayCasts() {
    State& s = S();
    if (s.queue.empty()) return;
    // A callback may queue (or force) further requests: they go to the next run, which takes
    // buffers of its own, since this run's requesters read its hits while they are answered.
    std::vector<RayCastUtilityData> batch;
    batch.swap(s.running);
    batch.swap(s.queue);
    std::vector<RaycastHit> results;
    results.swap(s.results);
    std::int64_t total = 0;
    for (const RayCastUtilityData& r : batch) total += r.NumberOfRays;
    s.totalRayCasts = static_cast<std::int32_t>(total);
    bool answered = true;
    results.clear();
    try {
        if (total > 0) {
            std::vector<RaycastCommand>& commands = s.commands;
            commands.clear();
            commands.reserve(static_cast<std::size_t>(total));
            for (RayCastUtilityData& r : batch) {
                for (int k = 0; k < r.NumberOfRays; ++k) {
                    RaycastCommand c;
                    c.direction = r.DirectionCalcFunc(k);
                    c.from = r.PositionCalcFunc(k);
                    c.distance = r.RayLengthCalcFunc(k);
                    c.layerMask = r.LayerMask;
                    if (r.HitTriggers) c.hitTriggers = engine::QueryTriggerInteraction::Collide;
                    commands.push_back(c);
                }
            }
            s.maxRayCast = std::max(s.maxRayCast, s.totalRayCasts);
            s.rayCastPerSecond += s.totalRayCasts;
            results.assign(commands.size(), RaycastHit{});
            engine::Physics::RaycastBatch(commands, results);
        }
    } catch (...) {
        // A requester's ray callback failed: nobody of this batch is answered, and the queue moves on.
        LogFailure();
        answered = false;
    }
    std::size_t offset = 0;
    for (std::size_t i = 0; answered && i < batch.size(); ++i) {
        const auto n = static_cast<std::size_t>(batch[i].NumberOfRays);
        const std::span<const RaycastHit> hits(results.data() + offset, n);
        offset += n;
        if (!batch[i].OnResults) continue;
        try {
            batch[i].OnResults(hits);
        } catch (...) {
            LogFailure();
        }
    }
    batch.clear();
    if (s.running.capacity() < batch.capacity()) s.running.swap(batch);
    if (s.results.capacity() < results.capacity()) s.results.swap(results);
}

std::int32_t RayCastJobUtils::RayCastsPerSecond() {
    return S().publicPerSecond;
}
std::int32_t RayCastJobUtils::MaxRayCast() {
    return S().publicMax;
}
std::size_t RayCastJobUtils::QueuedRequests() {
    return S().queue.size();
}

}  // namespace fox::battle
