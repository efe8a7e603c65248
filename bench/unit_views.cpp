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
using fox::platform::room::StreamBuffer;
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
    // The owner's yaw: clear of a whole degree as nearly every unit's is (0), a whole degree, which takes
    // the exact conversion (1), or turning at every tick, so that no yaw is reused (2).
    const auto yawCase = state.range(0);
    std::vector<fox::engine::Quaternion> turns;
    for (int i = 0; i < 64; ++i)
        turns.push_back(fox::engine::Quaternion::Euler(0, yawCase == 1 ? 123.0f : 123.4f + 0.37f * i, 0));
    state.SetLabel(yawCase == 0 ? "still" : yawCase == 1 ? "still, whole degree" : "turning");
    owner.root->transform()->SetPositionAndRotation({10, 0, -4}, turns[0]);
    std::size_t turn = 0;
    owner.animator->SetFloat("Input", 0.7f);
    owner.animator->SetFloat("Horizontal", -0.3f);
    owner.animator->SetBool("IsAiming", true);
    owner.animator->SetBool("IsRunning", true);
    const ViewMessageInfo info{1, 1001, 0};
    StreamBuffer buffer;
    auto tick = [&] {
        if (yawCase == 2) owner.root->transform()->set_rotation(turns[++turn & 63]);
        RoomStream writing = RoomStream::ForWriting(buffer);
        owner.controller->OnPhotonSerializeView(writing, info);
        RoomStream reading = RoomStream::ForReading(buffer);
        remote.controller->OnPhotonSerializeView(reading, info);
    };
    tick();  // the buffer's room and the remote's smoothers are made once
    long long before = fox::bench::Allocations();
    for (auto _ : state) {
        tick();
        benchmark::DoNotOptimize(buffer);
    }
    Report(state, before);
    if (buffer.size() != 10) state.SkipWithError("the record is not ten items");
}

// The room stream alone: the same ten typed items written and read back, without the processors.
void BM_StreamOfTheSameItems(benchmark::State& state) {
    using fox::platform::room::StreamVector3;
    Values source{{1, 0, 0}, {10, 0, -4}, 123, true, {216, 89, 127, 127, 127}, 640};
    Values target{};
    StreamBuffer buffer;
    buffer.reserve(10);
    const long long before = fox::bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(source);
        {
            RoomStream writing = RoomStream::ForWriting(buffer);
            writing.SendNext(StreamVector3{source.velocity[0], source.velocity[1], source.velocity[2]});
            writing.SendNext(StreamVector3{source.position[0], source.position[1], source.position[2]});
            writing.SendNext(source.yaw);
            writing.SendNext(source.running);
            for (std::uint8_t factor : source.factors) writing.SendNext(factor);
            writing.SendNext(source.flags);
        }
        benchmark::ClobberMemory();
        RoomStream reading = RoomStream::ForReading(buffer);
        const auto velocity = reading.ReceiveNextAs<StreamVector3>();
        const auto position = reading.ReceiveNextAs<StreamVector3>();
        target.yaw = reading.ReceiveNextAs<std::int16_t>().value_or(0);
        target.running = reading.ReceiveNextAs<bool>().value_or(false);
        for (std::uint8_t& factor : target.factors)
            factor = reading.ReceiveNextAs<std::uint8_t>().value_or(0);
        target.flags = reading.ReceiveNextAs<std::int16_t>().value_or(0);
        if (velocity)
            target.velocity[0] = velocity->x, target.velocity[1] = velocity->y,
            target.velocity[2] = velocity->z;
        if (position)
            target.position[0] = position->x, target.position[1] = position->y,
            target.position[2] = position->z;
        benchmark::DoNotOptimize(target);
    }
    Report(state, before);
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

BENCHMARK(BM_UnitRecordWriteAndRead)->ArgName("yaw")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_StreamOfTheSameItems);
BENCHMARK(BM_MemcpyOfTheSameValues);
