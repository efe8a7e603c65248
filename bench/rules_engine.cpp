// links: fox_shared_logic
// The rules engine of the sample game (content/), as the client runs it, each figure against a
// baseline in the same run:
// - GetStateControlHash of a player's profile, against liblz4 compressing the same plain bytes plus
//   the FNV pass over them (what any hash of the compressed profile costs);
// - Process of real commands of several modules (experience, item counts, equipping, a case opening,
//   a contract start), reported as commands per second and as the ratio to deserialising and
//   hashing the profile they run against (`over_baseline`).
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"
#include "platform/lz4/Lz4Encoder.h"
#include "runtime/DateTime.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/HashUtils.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"

namespace bench {

using namespace fox;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kDefinitions = std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions";

std::shared_ptr<shared::Definitions> SampleDefinitions() {
    static const std::shared_ptr<shared::Definitions> defs = [] {
        auto d = std::make_shared<shared::Definitions>();
        shared::DefinitionsLoader::LoadFolder(*d, kDefinitions);
        if (!d->DefaultItemDefs || d->DefaultItemDefs->empty())
            throw std::runtime_error("No sample game in " + kDefinitions.string());
        return d;
    }();
    return defs;
}

// A new player's profile as the back-end stores it.
const rt::Bytes& NewPlayer() {
    static const rt::Bytes stored = [] {
        auto profile = std::make_shared<S::UserProfile>();
        profile->UserId = rt::Bytes(16, 0x42);
        return shared::SharedLogicCore(profile, SampleDefinitions()).SerializedState();
    }();
    return stored;
}

// The player's engine, with a clock that moves on by 10 ms per command.
class Game {
public:
    Game() : engine(shared::Serializer::Deserialize<S::UserProfile>(NewPlayer()), SampleDefinitions()) {}

    template <class R>
    shared::Command Command(const std::shared_ptr<R>& record) {
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = shared::CommandCode::Of<R>();
        envelope->CommandData = shared::Serializer::Serialize(record);
        shared::Command command;
        command.Timestamp = ticks_ += 10 * rt::TimeSpan::TicksPerMillisecond;
        command.SerializedCommandData = shared::Serializer::Serialize(envelope);
        return command;
    }
    shared::Command Signal(std::shared_ptr<shared::ISharedLogicSignal> signal) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::move(signal);
        return Command(record);
    }

    // The command with the next serial, its scheduled actions delivered as the client does.
    void Run(shared::Command& command) {
        command.SerialNumber = engine.CommandSerialNumber() + 1;
        engine.Process(command);
        engine.OnExecuteScheduled().Invoke();
    }

    shared::SharedLogicCore engine;
    std::pair<std::int32_t, std::int32_t> worn;  // item id, equipment id

private:
    std::int64_t ticks_ = rt::DateTime(2026, 3, 1, 9, 0, 0).Ticks();
};

// Deserialising the profile the commands run against and hashing its bytes: what a back-end does
// with a stored profile before it applies anything. Runs first, so that the commands can quote
// their ratio to it.
double BaselineSeconds = 0;

void BM_Baseline_DeserializeAndHashProfile(benchmark::State& state) {
    const rt::Bytes& stored = NewPlayer();
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(shared::Serializer::Deserialize<S::UserProfile>(stored));
        benchmark::DoNotOptimize(shared::HashUtils::ComputeHash(stored));
    }
    BaselineSeconds =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stored.size()));
}
BENCHMARK(BM_Baseline_DeserializeAndHashProfile);

// One kind of command: `prepare` readies the engine once; each iteration times the command `next`
// makes and then, untimed, runs the one `undo` makes (when the kind needs one to repeat).
struct Kind {
    void (*prepare)(Game&) = nullptr;
    shared::Command (*next)(Game&, std::int64_t) = nullptr;
    shared::Command (*undo)(Game&) = nullptr;
};

void ProcessKind(benchmark::State& state, const Kind& kind) {
    Game game;
    if (kind.prepare) kind.prepare(game);
    std::int64_t i = 0;
    Clock::duration total{};
    for (auto _ : state) {
        shared::Command command = kind.next(game, i++);
        const auto start = Clock::now();
        try {
            game.Run(command);
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the command failed: ") + e.what()).c_str());
            return;
        }
        const auto spent = Clock::now() - start;
        total += spent;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        if (kind.undo) {
            shared::Command undo = kind.undo(game);
            game.Run(undo);
        }
    }
    const double seconds =
        std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
    state.counters["commands_per_s"] = 1 / seconds;
    if (BaselineSeconds > 0) state.counters["over_baseline"] = seconds / BaselineSeconds;
}

void BM_Process(benchmark::State& state, Kind kind) {
    ProcessKind(state, kind);
}

shared::Command AddExperience(Game& g, std::int64_t) {
    return g.Signal(std::make_shared<shared::AddExperienceSharedLogicSignal>(10));
}
BENCHMARK_CAPTURE(BM_Process, AddExperience, Kind{nullptr, &AddExperience, nullptr})->UseManualTime();

// Soft currency one up, one down.
shared::Command ChangeItemCount(Game& g, std::int64_t i) {
    return g.Signal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"),
                                                                               i % 2 ? -1 : 1));
}
BENCHMARK_CAPTURE(BM_Process, ChangeItemCount, Kind{nullptr, &ChangeItemCount, nullptr})->UseManualTime();

// The new player's first worn item, taken off and put on again in turn.
void FindWornItem(Game& g) {
    for (const auto& item : g.engine.GetModule<shared::InventoryModule>()->Inventory()->Items()) {
        auto equipment = item ? item->GetData<shared::protocol::EquipmentData>() : nullptr;
        if (!equipment || !equipment->ItemEquips) continue;
        for (const auto& entry : *equipment->ItemEquips) {
            if (!entry || !entry->ItemId) continue;
            g.worn = {entry->ItemId->Id, equipment->EquipmentId};
            return;
        }
    }
    throw std::runtime_error("The new player wears nothing");
}
shared::Command EquipItem(Game& g, std::int64_t i) {
    return g.Signal(std::make_shared<shared::EquipItemSharedLogicSignal>(
        std::make_shared<shared::protocol::IdIntData>(g.worn.first), g.worn.second, i % 2 != 0));
}
BENCHMARK_CAPTURE(BM_Process, EquipItem, Kind{&FindWornItem, &EquipItem, nullptr})->UseManualTime();

// A bronze case; the player was given enough for every iteration.
void GiveCases(Game& g) {
    shared::Command give = g.Signal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        std::string("CASE_BRONZE"), 1'000'000'000));
    g.Run(give);
}
shared::Command OpenCase(Game& g, std::int64_t) {
    auto open = std::make_shared<shared::ConstructCaseSharedLogicSignal>();
    open->CaseId = std::string("CASE_BRONZE");
    return g.Signal(open);
}
BENCHMARK_CAPTURE(BM_Process, OpenCase, Kind{&GiveCases, &OpenCase, nullptr})->UseManualTime();

// Today's first contract in slot 0, cancelled again after each start.
void InitContracts(Game& g) {
    shared::Command init = g.Signal(std::make_shared<shared::InitContractsSharedLogicSignal>());
    g.Run(init);
}
shared::Command StartContract(Game& g, std::int64_t) {
    auto start = std::make_shared<S::ContractModule_StartContract>();
    start->slotId = 0;
    start->contractId = std::string("contract_1");
    return g.Command(start);
}
shared::Command CancelContract(Game& g) {
    auto cancel = std::make_shared<S::ContractModule_CancelContract>();
    cancel->contractId = std::string("contract_1");
    return g.Command(cancel);
}
BENCHMARK_CAPTURE(BM_Process, StartContract, Kind{&InitContracts, &StartContract, &CancelContract})
    ->UseManualTime();

// The control hash of the player after a session of each kind of command.
std::vector<rt::Bytes> CompressedInputs(shared::SharedLogicCore& engine) {
    std::vector<rt::Bytes> inputs;
    for (const rt::Type* type : engine.SerializableModules()) {
        auto module = std::dynamic_pointer_cast<shared::ISharedLogicModule>(engine.GetModule(*type));
        rt::Nullable<rt::Bytes> stored = module->StoredState();
        if (stored.IsNull()) continue;
        // The plain form: decompress what the serializer stored (or take it as it is when short).
        platform::codec::PlainMessage plain(*stored, platform::LZ4MessagePackSerializer::Options());
        if (plain.CompressedSize() != 0) inputs.emplace_back(plain.Bytes().begin(), plain.Bytes().end());
    }
    engine.SerializedState();
    auto copy = std::make_shared<S::UserProfile>(*engine.Profile());
    copy->UserId = rt::Bytes(16, 0);
    copy->SharedLogicVersion = 0;
    copy->CommandSerialNumber = 0;
    inputs.push_back(platform::MessagePackSerializer::Serialize(copy));
    return inputs;
}

size_t TotalSize(const std::vector<rt::Bytes>& inputs) {
    size_t n = 0;
    for (const auto& i : inputs) n += i.size();
    return n;
}

// A player who opened cases, started contracts and gained experience: a fuller profile than a new one.
struct PlayedGame : Game {
    PlayedGame() {
        GiveCases(*this);
        InitContracts(*this);
        for (std::int64_t i = 0; i < 200; ++i) {
            shared::Command open = OpenCase(*this, i), exp = AddExperience(*this, i);
            Run(open);
            Run(exp);
        }
    }
};

void BM_GetStateControlHash(benchmark::State& state) {
    PlayedGame game;
    const size_t plain = TotalSize(CompressedInputs(game.engine));
    for (auto _ : state) benchmark::DoNotOptimize(game.engine.GetStateControlHash());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plain));
    state.counters["plain_bytes"] = static_cast<double>(plain);
}
BENCHMARK(BM_GetStateControlHash);

// liblz4 on the same plain inputs, then the FNV pass over the last (the profile's) block.
void BM_Baseline_Lz4AndFnvOfThePlainBytes(benchmark::State& state) {
    PlayedGame game;
    const std::vector<rt::Bytes> inputs = CompressedInputs(game.engine);
    std::vector<char> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(TotalSize(inputs)))));
    for (auto _ : state) {
        int n = 0;
        for (const rt::Bytes& in : inputs)
            n = LZ4_compress_default(reinterpret_cast<const char*>(in.data()), out.data(),
                                     static_cast<int>(in.size()), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(shared::HashUtils::ComputeHash(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(out.data()), n)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(TotalSize(inputs)));
}
BENCHMARK(BM_Baseline_Lz4AndFnvOfThePlainBytes);

// For reading the figures: the back-end's encoder (ours) on the same inputs, the rest being the
// MessagePack writing of the states and the profile.
void BM_Part_OurLz4OnThePlainBytes(benchmark::State& state) {
    PlayedGame game;
    const std::vector<rt::Bytes> inputs = CompressedInputs(game.engine);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        for (const rt::Bytes& in : inputs) {
            out.clear();
            platform::Lz4CompressBlock(in, out);
        }
        benchmark::DoNotOptimize(shared::HashUtils::ComputeHash(out));
    }
}
BENCHMARK(BM_Part_OurLz4OnThePlainBytes);

}  // namespace bench
