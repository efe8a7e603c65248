// links: fox_match_network fox_bench
// One serialization tick of a unit's view: its owner writes the record (movement, the five animator
// floats as bytes and the ten flags as one word) and another client reads it back, against a memcpy
// of the same values out and back in; the heap allocations inside the timed loop are counted per tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "match-network/tests/views/UnitViewTestSupport.h"

namespace {

using fox::platform::room::RoomStream;
using fox::platform::room::StreamItem;
using fox::platform::room::ViewMessageInfo;

struct Values {
    float velocity[3];
    float position[3];
    std::int16_t yaw;
    bool running;
    std::uint8_t factors[5];
    std::int16_t flags;
};

void Report(benchmark::State& state, long long before) {
    state.counters["allocs_per_tick"] = benchmark::Counter(
        static_cast<double>(fox::bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_UnitRecordWriteAndRead(benchmark::State& state) {
    fox::engine::Engine::Options options;
    options.clock = std::make_shared<fox::engine::ManualClock>();
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    auto ownerClient = std::make_shared<fox::matchnet::testing::FakeRoomClient>();
    auto remoteClient = std::make_shared<fox::matchnet::testing::FakeRoomClient>();
    remoteClient->localActor = 2;
    remoteClient->owners[1001] = 1;
    auto bus = std::make_shared<fox::core::SignalBus>();
    auto owner = fox::matchnet::testing::MakeUnit("Owner", 12, 1001, 1, ownerClient, bus);
    auto remote = fox::matchnet::testing::MakeUnit("Remote", 12, 1001, 1, remoteClient, bus);
    owner.root->transform()->SetPositionAndRotation({10, 0, -4}, fox::engine::Quaternion::Euler(0, 123, 0));
    owner.animator->SetFloat("Input", 0.7f);
    owner.animator->SetFloat("Horizontal", -0.3f);
    owner.animator->SetBool("IsAiming", true);
    owner.animator->SetBool("IsRunning", true);
    const ViewMessageInfo info{1, 1001, 0};
    std::vector<StreamItem> buffer;
    auto tick = [&] {
        RoomStream writing = RoomStream::ForWriting(std::move(buffer));
        owner.controller->OnPhotonSerializeView(writing, info);
        RoomStream reading = RoomStream::ForReading(writing.TakeItems());
        remote.controller->OnPhotonSerializeView(reading, info);
        buffer = reading.TakeItems();
    };
    tick();  // the buffer's room and the remote's smoothers are made once
    long long before = fox::bench::Allocations();
    for (auto _ : state) {
        tick();
        benchmark::DoNotOptimize(buffer.data());
    }
    Report(state, before);
    if (buffer.size() != 10) state.SkipWithError("the record is not ten items");
}

// Baseline: the same values copied out into a buffer and back in.
void BM_MemcpyOfTheSameValues(benchmark::State& state) {
    Values source{{1, 0, 0}, {10, 0, -4}, 123, true, {216, 89, 127, 127, 127}, 640};
    Values target{};
    unsigned char wire[sizeof(Values)];
    long long before = fox::bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(source);
        std::memcpy(wire, &source, sizeof source);
        benchmark::ClobberMemory();
        std::memcpy(&target, wire, sizeof target);
        benchmark::DoNotOptimize(target);
    }
    Report(state, before);
}

}  // namespace

BENCHMARK(BM_UnitRecordWriteAndRead);
BENCHMARK(BM_MemcpyOfTheSameValues);
