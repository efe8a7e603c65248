// links: fox_peers PkgConfig::HTTPLIB
// The back-end peer's batch of one command, in process, over the sample game's content:
// - the warm path (the player's engine kept between the batches of its session) against the cold
//   one (an engine built from the stored profile for every batch) in the same run, with the ratio
//   as the counter cold_over_warm;
// - what a warm engine costs in memory, against players whose engines are not kept;
// - the peer's resident memory over 100,000 requests on one kept-alive connection, as counters;
// - a SyncTime's round trip while a dozen senders post the batches that cost the peer the most to
//   read per byte sent, against the same round trip on an idle peer (median and maximum as counters).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/records/DataCollection.h"
#include "backend/signing/MessageCoder.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/tests/backend/HeavyBatches.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace {

using namespace fox;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kContent = std::filesystem::path(FOX_SOURCE_DIR) / "content";

// The player's client: its own engine over the profile of its login, one command per batch.
class Player {
public:
    Player(const peers::PeerReply& login, std::shared_ptr<shared::Definitions> defs, std::uint32_t rules,
           std::uint32_t definitions)
        : engine_(shared::Serializer::Deserialize<S::UserProfile>(*login.data), std::move(defs)),
          id_(*login.response->PlayerId),
          session_(login.response->SessionId),
          rules_(rules),
          definitions_(definitions) {}

    // The next batch as the client sends it, after the client applied its command.
    peers::PeerRequest NextBatch(bool withState) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal =
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 1);
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = shared::CommandCode::CodeByName("SignalsRouterModule_ProcessSignal");
        envelope->CommandData = shared::Serializer::Serialize(record);
        auto command = std::make_shared<shared::Command>();
        command->SerialNumber = engine_.CommandSerialNumber() + 1;
        command->Timestamp = ticks_ += 10'000'000;
        command->SerializedCommandData = shared::Serializer::Serialize(envelope);
        auto batch = std::make_shared<shared::CommandBatch>();
        batch->commandsList->push_back(command);
        engine_.ApplyCommands(*batch->commandsList);
        engine_.OnExecuteScheduled().Invoke();  // as the client's command processor does
        batch->controlHash = engine_.GetStateControlHash();
        batch->SharedLogicCrc = rules_;
        batch->DefinitionsVersion = definitions_;

        peers::PeerRequest request;
        request.method = "ProcessCommandsBatchRequest";
        request.header = std::make_shared<S::Request>();
        request.header->UserId = id_;
        request.header->SessionId = session_;
        request.header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        request.header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        request.header->ProcessCommandsBatchRequest->CommandCount = 1;
        request.data = shared::Serializer::Serialize(batch);
        if (withState) request.state = engine_.SerializedState();
        return request;
    }

private:
    shared::SharedLogicCore engine_;
    rt::Bytes id_;
    std::int64_t session_;
    std::uint32_t rules_;
    std::uint32_t definitions_;
    std::int64_t ticks_ = 638'000'000'000'000'000;
};

peers::PeerRequest LoginRequest() {
    peers::PeerRequest request;
    request.method = "InitRequest";
    request.header = std::make_shared<S::Request>();
    request.header->DeviceUniqueId = std::string("bench-device");
    request.header->InitRequest = std::make_shared<S::InitRequest>();
    return request;
}

double SecondsPerBatch[2] = {0, 0};  // cold, warm

// Argument: how many players' engines stay warm (0: the cold path). The peer serves nothing here:
// its service takes the batches directly.
void BM_OneCommandBatch(benchmark::State& state) {
    auto options = peers::BackendPeer::ContentOptions(kContent);
    options.warmEngines = static_cast<std::size_t>(state.range(0));
    peers::BackendPeer peer(options);
    peers::ProfileService& service = peer.profiles();
    peers::PeerReply login;
    service.Init(LoginRequest(), login);
    Player player(login, service.Definitions().Rules(), options.sharedLogicCrc,
                  static_cast<std::uint32_t>(options.definitionsVersion));

    Clock::duration total{};
    for (auto _ : state) {
        const peers::PeerRequest batch = player.NextBatch(false);
        peers::PeerReply reply;
        reply.response->ResponseCode = S::ResponseCode::OK;  // as the peer sets it before its handlers
        const auto start = Clock::now();
        service.ProcessBatch(batch, reply);
        const auto spent = Clock::now() - start;
        total += spent;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        if (reply.response->ResponseCode != S::ResponseCode::OK) {
            state.SkipWithError(
                ("the peer refused the batch: " + reply.response->DebugInfo.ValueOr("")).c_str());
            return;
        }
    }
    const bool warm = state.range(0) > 0;
    SecondsPerBatch[warm] =
        std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
    if (warm && SecondsPerBatch[0] > 0)
        state.counters["cold_over_warm"] = SecondsPerBatch[0] / SecondsPerBatch[1];
}

BENCHMARK(BM_OneCommandBatch)
    ->ArgName("warm_engines")
    ->Arg(0)
    ->Arg(32)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The resident set of this process in bytes (Linux).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0;
}

std::string SignedBody(const peers::PeerRequest& request) {
    auto collection = std::make_shared<S::DataCollection>();
    collection->Request = platform::MessagePackSerializer::Serialize(request.header);
    collection->Data = request.data;
    collection->State = request.state;
    const rt::Bytes body =
        backend::MessageCoder::AddSignature(platform::MessagePackSerializer::Serialize(collection));
    return std::string(body.begin(), body.end());
}

// A peer with the tests' window of kept requests, one player sending one-command batches with its
// state on one kept-alive connection. The client's engine is in the same process and just as flat.
void BM_PeerMemoryOverManyRequests(benchmark::State& state) {
    constexpr int kRequests = 100'000;
    constexpr int kWarmUp = 10'000;
    const auto options = peers::BackendPeer::ContentOptions(kContent);
    for (auto _ : state) {
        peers::BackendPeer peer(options);
        peer.Start();
        httplib::Client http("127.0.0.1", peer.port());
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        const auto post = [&](const peers::PeerRequest& request) {
            auto res = http.Post("/api/" + request.method, SignedBody(request), "application/octet-stream");
            return res && res->status == 200;
        };
        // The login goes through the peer's own service, which the client's reply would carry.
        peers::PeerReply login;
        peer.profiles().Init(LoginRequest(), login);
        Player player(login, peer.profiles().Definitions().Rules(), options.sharedLogicCrc,
                      static_cast<std::uint32_t>(options.definitionsVersion));
        double afterWarmUp = 0;
        const double before = ResidentBytes();
        for (int i = 1; i <= kRequests; ++i) {
            if (!post(player.NextBatch(true))) {
                state.SkipWithError("a request failed");
                return;
            }
            if (i == kWarmUp) afterWarmUp = ResidentBytes();
        }
        const double after = ResidentBytes();
        state.counters["rss_start_MB"] = before / 1e6;
        state.counters["rss_10k_MB"] = afterWarmUp / 1e6;
        state.counters["rss_100k_MB"] = after / 1e6;
        state.counters["kept"] = static_cast<double>(peer.received().size());
        state.counters["connections"] = static_cast<double>(peer.server().connectionCount());
    }
}

// What a warm engine costs in memory: as many players as the peer keeps warm send one batch each.
// Argument: how many engines stay warm (0: none, for the baseline).
void BM_WarmEngineMemory(benchmark::State& state) {
    constexpr int kPlayers = 32;
    auto options = peers::BackendPeer::ContentOptions(kContent);
    options.warmEngines = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        peers::BackendPeer peer(options);
        std::vector<std::unique_ptr<Player>> players;
        std::vector<peers::PeerRequest> batches;
        for (int i = 0; i < kPlayers; ++i) {
            peers::PeerRequest login = LoginRequest();
            login.header->DeviceUniqueId = "bench-device-" + std::to_string(i);
            peers::PeerReply reply;
            peer.profiles().Init(login, reply);
            players.push_back(
                std::make_unique<Player>(reply, peer.profiles().Definitions().Rules(), options.sharedLogicCrc,
                                         static_cast<std::uint32_t>(options.definitionsVersion)));
            batches.push_back(players.back()->NextBatch(false));
        }
        const double before = ResidentBytes();
        for (const peers::PeerRequest& batch : batches) {
            peers::PeerReply reply;
            peer.profiles().ProcessBatch(batch, reply);
        }
        state.counters["rss_growth_KB_per_player"] = (ResidentBytes() - before) / 1e3 / kPlayers;
        state.counters["warm"] = static_cast<double>(peer.profiles().Engines().size());
    }
}

// The reply's response header.
std::shared_ptr<S::Response> ResponseOf(const httplib::Result& res) {
    if (!res || res->status != 200) return nullptr;
    const auto* p = reinterpret_cast<const std::uint8_t*>(res->body.data());
    auto reply =
        platform::LZ4MessagePackSerializer::Deserialize<S::DataCollection>(std::span(p, res->body.size()));
    return platform::LZ4MessagePackSerializer::Deserialize<S::Response>(*reply->Response);
}

// SyncTime round trips while `senders` clients post heavy batches, each logged in: half of them a
// batch far more compressed than the peer reads, half one at the bound it reads.
void SyncTimeRoundTrips(benchmark::State& state, int senders) {
    static const peers::testing::HeavyBatch beyond = peers::testing::RepeatedCommands(1'000'000);
    static const peers::testing::HeavyBatch atBound = peers::testing::NoisyCommands(10'000, 300);
    const auto options = peers::BackendPeer::ContentOptions(kContent);
    peers::BackendPeer peer(options);
    peer.Start();
    std::atomic<bool> stop{false};
    std::atomic<long> posted{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < senders; ++i)
        threads.emplace_back([&, i] {
            httplib::Client http("127.0.0.1", peer.port());
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            peers::PeerRequest login = LoginRequest();
            login.header->DeviceUniqueId = "bench-sender-" + std::to_string(i);
            const auto session =
                ResponseOf(http.Post("/api/InitRequest", SignedBody(login), "application/octet-stream"));
            if (!session) return;
            peers::PeerRequest batch;
            batch.method = "ProcessCommandsBatchRequest";
            batch.header = std::make_shared<S::Request>();
            batch.header->UserId = session->PlayerId;
            batch.header->SessionId = session->SessionId;
            batch.header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
            batch.header->ProcessCommandsBatchRequest->CommandCount = 1;
            batch.data = (i % 2 ? beyond : atBound).lz4;
            const std::string body = SignedBody(batch);
            while (!stop) {
                http.Post("/api/" + batch.method, body, "application/octet-stream");
                ++posted;
            }
        });
    while (posted.load() < senders) std::this_thread::yield();

    httplib::Client http("127.0.0.1", peer.port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    peers::PeerRequest sync;
    sync.method = "SyncTime";
    sync.header = std::make_shared<S::Request>();
    const std::string body = SignedBody(sync);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto response = ResponseOf(http.Post("/api/SyncTime", body, "application/octet-stream"));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!response || response->ResponseCode != S::ResponseCode::OK) {
            state.SkipWithError("SyncTime failed");
            break;
        }
    }
    stop = true;
    for (auto& thread : threads) thread.join();
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
}

void BM_SyncTimeUnderHeavyBatches(benchmark::State& state) {
    SyncTimeRoundTrips(state, 12);
}

void BM_SyncTimeAlone(benchmark::State& state) {
    SyncTimeRoundTrips(state, 0);
}

BENCHMARK(BM_SyncTimeUnderHeavyBatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncTimeAlone)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_WarmEngineMemory)->ArgName("warm_engines")->Arg(0)->Arg(32)->Iterations(1);

BENCHMARK(BM_PeerMemoryOverManyRequests)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
