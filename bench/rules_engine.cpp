// links: fox_shared_logic
// The rules engine's two hot paths, each against a baseline in the same run:
// - GetStateControlHash of a profile with 500 inventory items, against liblz4 compressing the same
//   plain profile bytes plus the FNV pass over them (what any hash of the compressed profile costs);
// - Process of cheap commands (an ignored code, and a handled command that reads an empty record and
//   bumps a counter), reported as commands per second, against decoding the same envelope alone.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"
#include "platform/lz4/Lz4Encoder.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/HashUtils.h"
#include "shared-logic/engine/CommandCode.h"
#include "shared-logic/engine/SerializerCalls.h"
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/serialization/Serializer.h"

namespace bench {

using namespace fox;

// An inventory entry of about the size and shape of the game's items.
class BenchItem : public rt::Object {
    FOX_CLASS(BenchItem, "Bench.BenchItem", rt::Object)
public:
    rt::Nullable<std::string> Id;
    rt::Nullable<std::string> DefinitionId;
    int32_t Level = 0;
    int32_t Amount = 0;
    bool Unlocked = false;
    int32_t Cards = 0;
    int64_t ReceivedAt = 0;
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Upgrades;
    FOX_RECORD(BenchItem, FOX_KEY(0, Id), FOX_KEY(1, DefinitionId), FOX_KEY(2, Level), FOX_KEY(3, Amount),
               FOX_KEY(4, Unlocked), FOX_KEY(5, Cards), FOX_KEY(6, ReceivedAt), FOX_KEY(7, Upgrades))
};

class BenchInventoryState : public rt::Object {
    FOX_CLASS(BenchInventoryState, "Bench.BenchInventoryState", rt::Object)
public:
    rt::Nullable<std::vector<std::shared_ptr<BenchItem>>> Items = std::vector<std::shared_ptr<BenchItem>>{};
    FOX_RECORD(BenchInventoryState, FOX_KEY(0, Items))
};

}  // namespace bench

FOX_RECORD_CODEC(bench::BenchItem)
FOX_RECORD_CODEC(bench::BenchInventoryState)

namespace bench {

class InventoryModule : public shared::SharedLogicModule<BenchInventoryState> {
    FOX_CLASS(InventoryModule, "Bench.InventoryModule", shared::SharedLogicModule<BenchInventoryState>)
public:
    int32_t MakeDefaultStatePriority() override { return 900; }
    void MakeDefaultState() override {
        SharedLogicModule::MakeDefaultState();
        static const char* kinds[] = {"Weapon", "Equipment", "Consumable", "Currency", "Case"};
        for (int i = 0; i < 500; ++i) {
            auto item = std::make_shared<BenchItem>();
            item->Id = std::to_string(100000 + i);
            item->DefinitionId = std::string(kinds[i % 5]) + "_item_" + std::to_string(i / 5);
            item->Level = 1 + i % 12;
            item->Amount = i % 7 == 0 ? 1000 + i : 1;
            item->Unlocked = i % 3 != 0;
            item->Cards = i % 40;
            item->ReceivedAt = 638000000000000000 + static_cast<int64_t>(i) * 10000000;
            item->Upgrades =
                std::vector<rt::Nullable<std::string>>{"damage_" + std::to_string(i % 4), "reload_1"};
            State->Items->push_back(std::move(item));
        }
    }
    void Bump() { ++bumps; }
    int64_t bumps = 0;
};

// The game's modules plus the inventory above; one handled command.
class BenchEngine : public shared::SharedLogicDefault {
    FOX_CLASS(BenchEngine, "Bench.BenchEngine", shared::SharedLogicDefault)
public:
    explicit BenchEngine(std::shared_ptr<S::UserProfile> profile)
        : SharedLogicDefault(std::move(profile), std::make_shared<shared::Definitions>(), Catalog()) {}
    static const shared::ModuleCatalog& Catalog() {
        static const shared::ModuleCatalog catalog([] {
            std::vector<const rt::Type*> classes = shared::SharedLogicCore::ModuleClasses();
            classes.push_back(&rt::TypeOf<InventoryModule>());
            return classes;
        }());
        return catalog;
    }
    static inline const int32_t kHandled =
        shared::CommandCode::CodeByName("TutorialModule_StartNextTutorial");

protected:
    core::ObjectPtr ProcessAutoCommand(const S::CommandContainer& command) override {
        if (command.CommandId == kHandled) {
            auto record = shared::DeserializeWith<S::TutorialModule_StartNextTutorial>(
                *Serializer(), shared::NonNullBytes(command.CommandData, "CommandData"));
            benchmark::DoNotOptimize(record);
            if (!inventory_) inventory_ = GetModule<InventoryModule>();
            inventory_->Bump();
        }
        return nullptr;
    }

private:
    std::shared_ptr<InventoryModule> inventory_;
};

std::shared_ptr<S::UserProfile> NewProfile() {
    auto profile = std::make_shared<S::UserProfile>();
    profile->UserId = rt::Bytes(16, 0x42);
    return profile;
}

// Every plain encoding that the hash compresses: each module state of 64 bytes or more, then the
// profile holding the module states (as the hash sees it: player, version and serial blanked).
std::vector<rt::Bytes> CompressedInputs(BenchEngine& engine) {
    std::vector<rt::Bytes> inputs;
    for (const rt::Type* type : engine.SerializableModules()) {
        auto module = std::dynamic_pointer_cast<shared::ISharedLogicModule>(engine.GetModule(*type));
        rt::Bytes stored = module->SerializedState();
        // The plain form: decompress what the serializer stored (or take it as it is when short).
        platform::codec::PlainMessage plain(stored, platform::LZ4MessagePackSerializer::Options());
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

void BM_GetStateControlHash(benchmark::State& state) {
    BenchEngine engine(NewProfile());
    const size_t plain = TotalSize(CompressedInputs(engine));
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetStateControlHash());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(plain));
    state.counters["plain_bytes"] = static_cast<double>(plain);
}
BENCHMARK(BM_GetStateControlHash);

// liblz4 on the same plain inputs, then the FNV pass over the last (the profile's) block.
void BM_Baseline_Lz4AndFnvOfThePlainBytes(benchmark::State& state) {
    BenchEngine engine(NewProfile());
    const std::vector<rt::Bytes> inputs = CompressedInputs(engine);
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
    BenchEngine engine(NewProfile());
    const std::vector<rt::Bytes> inputs = CompressedInputs(engine);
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

template <class R>
shared::Command MakeCommand() {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = shared::CommandCode::Of<R>();
    envelope->CommandData = shared::Serializer::Serialize(std::make_shared<R>());
    shared::Command command;
    command.Timestamp = 638000000000000000;
    command.SerializedCommandData = shared::Serializer::Serialize(envelope);
    return command;
}

template <class R>
void ProcessCommands(benchmark::State& state) {
    auto profile = NewProfile();
    BenchEngine engine(profile);
    shared::Command command = MakeCommand<R>();
    for (auto _ : state) {
        command.SerialNumber = profile->CommandSerialNumber + 1;
        benchmark::DoNotOptimize(engine.Process(command));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// RandomModule_Random: a code the engine's table ignores (the serial advances, nothing is read).
void BM_Process_IgnoredCommand(benchmark::State& state) {
    ProcessCommands<S::RandomModule_Random>(state);
}
BENCHMARK(BM_Process_IgnoredCommand);

// A handled command: its record is read and a module operation runs.
void BM_Process_HandledCommand(benchmark::State& state) {
    ProcessCommands<S::TutorialModule_StartNextTutorial>(state);
}
BENCHMARK(BM_Process_HandledCommand);

// What any command costs at least: decoding its envelope.
void BM_Baseline_DecodeEnvelope(benchmark::State& state) {
    shared::Command command = MakeCommand<S::TutorialModule_StartNextTutorial>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            shared::Serializer::Deserialize<S::CommandContainer>(*command.SerializedCommandData));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Baseline_DecodeEnvelope);

}  // namespace bench
