// links: fox_platform
// The record codec against msgpack-cxx on the same data in the same run: a profile-sized record (about
// 20 KB of nested records, strings, lists and maps, held as the game's records hold them: lists in
// rt::List, key-ordered maps in rt::SortedMap; msgpack-cxx's in std::vector and std::map) and a small
// signal-sized record, encoded and decoded, and the runtime's dictionary of 120 counters decoded. The
// *_AgainstMsgpackCxx cases time both decoders in each iteration and give the ratio (counter "times"; the
// goal is 3 for the profile); the *InBatches case times each over its own batch of decodes.
#define MSGPACK_NO_BOOST
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/Record.h"
#include "platform/codec/RecordCodec.h"
#include "platform/codec/formatters/DictionaryFormatter.h"
#include "runtime/Dictionary.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/SortedMap.h"

namespace bench {

using fox::platform::Formatter;
using fox::platform::MessagePackReader;
using fox::platform::MessagePackSerializer;
using fox::platform::MessagePackWriter;
namespace rt = fox::rt;

// ---- Our records ----

class Item : public rt::Object {
    FOX_CLASS(Item, "Bench.Item", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t Level = 0;
    std::int32_t Count = 0;
    bool Unlocked = false;
    std::int64_t ReceivedAt = 0;
    rt::Nullable<rt::List<std::int32_t>> Upgrades;
    rt::Nullable<rt::SortedMap<std::string, std::int32_t>> Params;
    FOX_RECORD(Item, FOX_KEY(0, Id), FOX_KEY(1, Level), FOX_KEY(2, Count), FOX_KEY(3, Unlocked),
               FOX_KEY(4, ReceivedAt), FOX_KEY(5, Upgrades), FOX_KEY(6, Params))
};

class Contract : public rt::Object {
    FOX_CLASS(Contract, "Bench.Contract", rt::Object)
public:
    rt::Nullable<std::string> Id;
    float Progress = 0;
    std::int64_t Deadline = 0;
    std::int32_t State = 0;
    rt::Nullable<std::string> RewardId;
    FOX_RECORD(Contract, FOX_KEY(0, Id), FOX_KEY(1, Progress), FOX_KEY(2, Deadline), FOX_KEY(3, State),
               FOX_KEY(4, RewardId))
};

class ShopItem : public rt::Object {
    FOX_CLASS(ShopItem, "Bench.ShopItem", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t Price = 0;
    rt::Nullable<std::string> Currency;
    float Discount = 0;
    std::int32_t Tab = 0;
    std::int64_t EndTime = 0;
    FOX_RECORD(ShopItem, FOX_KEY(0, Id), FOX_KEY(1, Price), FOX_KEY(2, Currency), FOX_KEY(3, Discount),
               FOX_KEY(4, Tab), FOX_KEY(5, EndTime))
};

class Profile : public rt::Object {
    FOX_CLASS(Profile, "Bench.Profile", rt::Object)
public:
    rt::Nullable<std::string> PlayerId;
    rt::Nullable<std::string> Nickname;
    std::int32_t Level = 0;
    std::int64_t Experience = 0;
    rt::Nullable<rt::SortedMap<std::string, std::int64_t>> Currencies;
    rt::Nullable<rt::List<std::shared_ptr<Item>>> Items;
    rt::Nullable<rt::List<std::shared_ptr<Contract>>> Contracts;
    rt::Nullable<rt::SortedMap<std::string, std::int32_t>> Statistics;
    rt::Nullable<rt::List<std::shared_ptr<ShopItem>>> Shop;
    rt::Nullable<rt::List<rt::Nullable<std::string>>> CompletedTutorials;
    double Rating = 0;
    FOX_RECORD(Profile, FOX_KEY(0, PlayerId), FOX_KEY(1, Nickname), FOX_KEY(2, Level), FOX_KEY(3, Experience),
               FOX_KEY(4, Currencies), FOX_KEY(5, Items), FOX_KEY(6, Contracts), FOX_KEY(7, Statistics),
               FOX_KEY(8, Shop), FOX_KEY(9, CompletedTutorials), FOX_KEY(10, Rating))
};

class ShootSignal : public rt::Object {
    FOX_CLASS(ShootSignal, "Bench.ShootSignal", rt::Object)
public:
    std::int32_t UnitId = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;
    std::int32_t WeaponId = 0;
    std::int64_t Time = 0;
    rt::Nullable<std::string> Tag;
    FOX_RECORD(ShootSignal, FOX_KEY(0, UnitId), FOX_KEY(1, X), FOX_KEY(2, Y), FOX_KEY(3, Z),
               FOX_KEY(4, WeaponId), FOX_KEY(5, Time), FOX_KEY(6, Tag))
};

FOX_RECORD_CODEC(Item)
FOX_RECORD_CODEC(Contract)
FOX_RECORD_CODEC(ShopItem)
FOX_RECORD_CODEC(Profile)
FOX_RECORD_CODEC(ShootSignal)

// ---- The same shapes for msgpack-cxx (plain values, as its users write them) ----

struct MItem {
    std::string Id;
    std::int32_t Level = 0, Count = 0;
    bool Unlocked = false;
    std::int64_t ReceivedAt = 0;
    std::vector<std::int32_t> Upgrades;
    std::map<std::string, std::int32_t> Params;
    MSGPACK_DEFINE_ARRAY(Id, Level, Count, Unlocked, ReceivedAt, Upgrades, Params)
};
struct MContract {
    std::string Id;
    float Progress = 0;
    std::int64_t Deadline = 0;
    std::int32_t State = 0;
    std::string RewardId;
    MSGPACK_DEFINE_ARRAY(Id, Progress, Deadline, State, RewardId)
};
struct MShopItem {
    std::string Id;
    std::int32_t Price = 0;
    std::string Currency;
    float Discount = 0;
    std::int32_t Tab = 0;
    std::int64_t EndTime = 0;
    MSGPACK_DEFINE_ARRAY(Id, Price, Currency, Discount, Tab, EndTime)
};
// Nested records held as ours are (Shared: std::shared_ptr, the same data model) or by value (Plain).
template <class T>
using Shared = std::shared_ptr<T>;
template <class T>
using Plain = T;
template <template <class> class Hold>
struct MProfile {
    std::string PlayerId, Nickname;
    std::int32_t Level = 0;
    std::int64_t Experience = 0;
    std::map<std::string, std::int64_t> Currencies;
    std::vector<Hold<MItem>> Items;
    std::vector<Hold<MContract>> Contracts;
    std::map<std::string, std::int32_t> Statistics;
    std::vector<Hold<MShopItem>> Shop;
    std::vector<std::string> CompletedTutorials;
    double Rating = 0;
    MSGPACK_DEFINE_ARRAY(PlayerId, Nickname, Level, Experience, Currencies, Items, Contracts, Statistics,
                         Shop, CompletedTutorials, Rating)
};

template <template <class> class Hold, class T>
Hold<T> Hand(T&& value) {
    if constexpr (std::is_same_v<Hold<T>, T>) {
        return std::move(value);
    } else {
        return std::make_shared<T>(std::move(value));
    }
}
struct MShootSignal {
    std::int32_t UnitId = 0;
    float X = 0, Y = 0, Z = 0;
    std::int32_t WeaponId = 0;
    std::int64_t Time = 0;
    std::string Tag;
    MSGPACK_DEFINE_ARRAY(UnitId, X, Y, Z, WeaponId, Time, Tag)
};

// ---- Data ----

std::shared_ptr<Profile> MakeProfile() {
    auto p = std::make_shared<Profile>();
    p->PlayerId = "5f0c3a9e-1b2d-4c6e-9f8a-0b1c2d3e4f50";
    p->Nickname = "FoxOfTheNorth";
    p->Level = 47;
    p->Experience = 1'234'567;
    p->Rating = 1523.75;
    auto& currencies = p->Currencies.Emplace();
    for (const char* c : {"soft", "hard", "tokens", "keys", "league_points"})
        currencies[c] = 100'000 + std::string(c).size();
    auto& items = p->Items.Emplace();
    for (int i = 0; i < 180; ++i) {
        auto item = std::make_shared<Item>();
        item->Id = "weapon_" + std::to_string(i) + (i % 3 ? "_rare" : "_common");
        item->Level = i % 10;
        item->Count = i * 3;
        item->Unlocked = i % 4 != 0;
        item->ReceivedAt = 1'700'000'000 + i * 3600;
        item->Upgrades = rt::List<std::int32_t>{i, i + 1, 300 + i};
        auto& params = item->Params.Emplace();
        params["damage"] = 40 + i;
        params["clip"] = 30;
        items.push_back(item);
    }
    auto& contracts = p->Contracts.Emplace();
    for (int i = 0; i < 24; ++i) {
        auto c = std::make_shared<Contract>();
        c->Id = "contract_daily_" + std::to_string(i);
        c->Progress = (i + 0.5f) / 12.0f;
        c->Deadline = 638'400'000'000'000'000 + i;
        c->State = i % 3;
        c->RewardId = "reward_chest_" + std::to_string(i % 4);
        contracts.push_back(c);
    }
    auto& stats = p->Statistics.Emplace();
    for (int i = 0; i < 120; ++i) stats["stat_kills_with_weapon_" + std::to_string(i)] = i * 17;
    auto& shop = p->Shop.Emplace();
    for (int i = 0; i < 80; ++i) {
        auto s = std::make_shared<ShopItem>();
        s->Id = "offer_bundle_" + std::to_string(i);
        s->Price = 99 + i * 100;
        s->Currency = i % 2 ? "hard" : "soft";
        s->Discount = 0.1f * (i % 5) + 0.05f;
        s->Tab = i % 6;
        s->EndTime = 1'700'086'400 + i;
        shop.push_back(s);
    }
    auto& tutorials = p->CompletedTutorials.Emplace();
    for (int i = 0; i < 30; ++i) tutorials.push_back("tutorial_step_" + std::to_string(i));
    return p;
}

template <class K, class V>
std::map<K, V> StdMap(const rt::SortedMap<K, V>& map) {
    return std::map<K, V>(map.begin(), map.end());
}

template <template <class> class Hold>
MProfile<Hold> ToTheirs(const Profile& p) {
    MProfile<Hold> m;
    m.PlayerId = *p.PlayerId;
    m.Nickname = *p.Nickname;
    m.Level = p.Level;
    m.Experience = p.Experience;
    m.Rating = p.Rating;
    m.Currencies = StdMap(*p.Currencies);
    for (const auto& i : *p.Items)
        m.Items.push_back(Hand<Hold>(
            MItem{*i->Id, i->Level, i->Count, i->Unlocked, i->ReceivedAt,
                  std::vector<std::int32_t>(i->Upgrades->begin(), i->Upgrades->end()), StdMap(*i->Params)}));
    for (const auto& c : *p.Contracts)
        m.Contracts.push_back(
            Hand<Hold>(MContract{*c->Id, c->Progress, c->Deadline, c->State, *c->RewardId}));
    m.Statistics = StdMap(*p.Statistics);
    for (const auto& s : *p.Shop)
        m.Shop.push_back(
            Hand<Hold>(MShopItem{*s->Id, s->Price, *s->Currency, s->Discount, s->Tab, s->EndTime}));
    for (const auto& t : *p.CompletedTutorials) m.CompletedTutorials.push_back(*t);
    return m;
}

std::shared_ptr<ShootSignal> MakeSignal() {
    auto s = std::make_shared<ShootSignal>();
    s->UnitId = 1003;
    s->X = 12.5f;
    s->Y = 0.75f;
    s->Z = -40.25f;
    s->WeaponId = 17;
    s->Time = 638'400'000'000'123'456;
    s->Tag = "burst";
    return s;
}

template <template <class> class Hold>
MShootSignal ToTheirs(const ShootSignal& s) {
    return MShootSignal{s.UnitId, s.X, s.Y, s.Z, s.WeaponId, s.Time, *s.Tag};
}

template <class Ours, class Theirs>
struct Fixture {
    std::shared_ptr<Ours> ours;
    Theirs theirs;
    std::vector<std::uint8_t> bytes;
    Fixture(std::shared_ptr<Ours> o) : ours(std::move(o)), theirs(ToTheirs<Shared>(*ours)) {
        bytes = MessagePackSerializer::Serialize(ours);
        msgpack::sbuffer check;
        msgpack::pack(check, theirs);
        // Same data, same bytes: the comparison is like for like.
        std::vector<std::uint8_t> theirs_bytes(check.data(), check.data() + check.size());
        if (theirs_bytes != bytes) {
            size_t i = 0;
            while (i < bytes.size() && i < theirs_bytes.size() && bytes[i] == theirs_bytes[i]) ++i;
            throw std::logic_error("fixtures differ at byte " + std::to_string(i) + " of " +
                                   std::to_string(bytes.size()) + ": ours " + std::to_string(bytes[i]) +
                                   ", theirs " + std::to_string(theirs_bytes[i]));
        }
    }
};

const Fixture<Profile, MProfile<Shared>>& ProfileData() {
    static const Fixture<Profile, MProfile<Shared>> f(MakeProfile());
    return f;
}
const Fixture<ShootSignal, MShootSignal>& SignalData() {
    static const Fixture<ShootSignal, MShootSignal> f(MakeSignal());
    return f;
}

// The runtime's insertion-ordered hash map (the stored modules' counters and cool-downs), 120 text keys,
// against msgpack-cxx into std::unordered_map.
using Counters = rt::Dictionary<std::string, std::int32_t>;
struct CountersFixture {
    std::vector<std::uint8_t> bytes;
    CountersFixture() {
        Counters counters;
        for (int i = 0; i < 120; ++i) counters.Add("stat_kills_with_weapon_" + std::to_string(i), i * 17);
        bytes = MessagePackSerializer::Serialize(counters);
    }
};
const CountersFixture& CountersData() {
    static const CountersFixture f;
    return f;
}

template <class F>
void EncodeOurs(benchmark::State& state, const F& f) {
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out.clear();
        MessagePackSerializer::Serialize(out, f.ours);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.counters["bytes"] = static_cast<double>(f.bytes.size());
}
template <class F>
void EncodeOursWriter(benchmark::State& state, const F& f) {
    MessagePackWriter w(64 * 1024);
    for (auto _ : state) {
        w.Clear();
        Formatter<std::remove_cvref_t<decltype(f.ours)>>::Write(w, f.ours);
        benchmark::DoNotOptimize(w.Written().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
template <class F>
void EncodeTheirs(benchmark::State& state, const F& f) {
    msgpack::sbuffer buffer(64 * 1024);
    for (auto _ : state) {
        buffer.clear();
        msgpack::pack(buffer, f.theirs);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
template <class Ours, class F>
void DecodeOurs(benchmark::State& state, const F& f) {
    for (auto _ : state) {
        auto value = MessagePackSerializer::Deserialize<Ours>(f.bytes);
        benchmark::DoNotOptimize(value.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
template <class Theirs, class F>
void DecodeTheirs(benchmark::State& state, const F& f) {
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
        Theirs value;
        handle.get().convert(value);
        benchmark::DoNotOptimize(&value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

// Ours and msgpack-cxx's unpack-and-convert in turn in every iteration, so both see the same machine load;
// the manual time is ours, the counter "times" is their time over ours (higher is faster). With a batch
// of more than one, each decoder is timed over that many consecutive decodes, batches alternating: still
// the same load for both, but neither starts on the heap as the other just left it (one by one, we are
// charged for the free lists msgpack-cxx's frees leave behind).
template <class Ours, class Theirs, int Batch = 1, class F>
void DecodeAgainstTheirs(benchmark::State& state, const F& f) {
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            auto value = MessagePackSerializer::Deserialize<Ours>(f.bytes);
            benchmark::DoNotOptimize(value);
        }
        auto t1 = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            msgpack::object_handle handle =
                msgpack::unpack(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
            Theirs value;
            handle.get().convert(value);
            benchmark::DoNotOptimize(&value);
        }
        auto t2 = Clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / Batch);
    }
    state.counters["times"] =
        std::chrono::duration<double>(theirs).count() / std::chrono::duration<double>(ours).count();
}

// Not a codec: building the same object graph by copying it, the floor of any decoder into these records
// (their allocations are most of a decode's cost).
std::shared_ptr<Profile> DeepCopy(const Profile& p) {
    auto c = std::make_shared<Profile>(p);
    auto& items = c->Items.Emplace();
    items.reserve(p.Items->size());
    for (const auto& i : *p.Items) items.push_back(std::make_shared<Item>(*i));
    auto& contracts = c->Contracts.Emplace();
    contracts.reserve(p.Contracts->size());
    for (const auto& i : *p.Contracts) contracts.push_back(std::make_shared<Contract>(*i));
    auto& shop = c->Shop.Emplace();
    shop.reserve(p.Shop->size());
    for (const auto& i : *p.Shop) shop.push_back(std::make_shared<ShopItem>(*i));
    return c;
}
void BM_Profile_Reference_DeepCopy(benchmark::State& state) {
    const auto& f = ProfileData();
    for (auto _ : state) {
        auto copy = DeepCopy(*f.ours);
        benchmark::DoNotOptimize(copy.get());
    }
}

void BM_Profile_Encode_Ours(benchmark::State& s) {
    EncodeOurs(s, ProfileData());
}
void BM_Profile_Encode_OursIntoWriter(benchmark::State& s) {
    EncodeOursWriter(s, ProfileData());
}
void BM_Profile_Encode_MsgpackCxx(benchmark::State& s) {
    EncodeTheirs(s, ProfileData());
}
void BM_Profile_Decode_Ours(benchmark::State& s) {
    DecodeOurs<Profile>(s, ProfileData());
}
void BM_Profile_Decode_MsgpackCxx(benchmark::State& s) {
    DecodeTheirs<MProfile<Shared>>(s, ProfileData());
}
// msgpack-cxx into plain values (no record allocations): a lighter data model than the records'.
void BM_Profile_Decode_MsgpackCxxPlainValues(benchmark::State& s) {
    DecodeTheirs<MProfile<Plain>>(s, ProfileData());
}
void BM_Profile_Decode_AgainstMsgpackCxx(benchmark::State& s) {
    DecodeAgainstTheirs<Profile, MProfile<Shared>>(s, ProfileData());
}
void BM_Profile_Decode_AgainstMsgpackCxxInBatches(benchmark::State& s) {
    DecodeAgainstTheirs<Profile, MProfile<Shared>, 16>(s, ProfileData());
}
void BM_Small_Decode_AgainstMsgpackCxx(benchmark::State& s) {
    DecodeAgainstTheirs<ShootSignal, MShootSignal>(s, SignalData());
}
void BM_Small_Encode_Ours(benchmark::State& s) {
    EncodeOurs(s, SignalData());
}
void BM_Small_Encode_OursIntoWriter(benchmark::State& s) {
    EncodeOursWriter(s, SignalData());
}
void BM_Small_Encode_MsgpackCxx(benchmark::State& s) {
    EncodeTheirs(s, SignalData());
}
void BM_Small_Decode_Ours(benchmark::State& s) {
    DecodeOurs<ShootSignal>(s, SignalData());
}
void BM_Small_Decode_MsgpackCxx(benchmark::State& s) {
    DecodeTheirs<MShootSignal>(s, SignalData());
}

void BM_Dictionary_Decode_AgainstMsgpackCxx(benchmark::State& s) {
    DecodeAgainstTheirs<Counters, std::unordered_map<std::string, std::int32_t>>(s, CountersData());
}

BENCHMARK(BM_Profile_Encode_Ours);
BENCHMARK(BM_Profile_Encode_OursIntoWriter);
BENCHMARK(BM_Profile_Encode_MsgpackCxx);
BENCHMARK(BM_Profile_Decode_Ours);
BENCHMARK(BM_Profile_Decode_MsgpackCxx);
BENCHMARK(BM_Profile_Decode_MsgpackCxxPlainValues);
BENCHMARK(BM_Profile_Reference_DeepCopy);
BENCHMARK(BM_Profile_Decode_AgainstMsgpackCxx)->UseManualTime();
BENCHMARK(BM_Profile_Decode_AgainstMsgpackCxxInBatches)->UseManualTime();
BENCHMARK(BM_Small_Encode_Ours);
BENCHMARK(BM_Small_Encode_OursIntoWriter);
BENCHMARK(BM_Small_Encode_MsgpackCxx);
BENCHMARK(BM_Small_Decode_Ours);
BENCHMARK(BM_Small_Decode_MsgpackCxx);
BENCHMARK(BM_Small_Decode_AgainstMsgpackCxx)->UseManualTime();
BENCHMARK(BM_Dictionary_Decode_AgainstMsgpackCxx)->UseManualTime();

}  // namespace bench
