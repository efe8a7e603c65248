/*
 * Holds the match host to its own sources of truth: each row of a table plays an honest case that
 * must pass and a forged one that must be refused with a given log text and change nothing.
 * ShippedBackend supplies the players' real items, and Properties writes the match data with what
 * the phones claim instead. Run starts a fresh room per row, lets the honest case go first, notes
 * the refusal count, health sums and kits, then sends the forgery and compares. The row functions
 * act through the fixture's public helpers, which send signals and move the stepped clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/loadout/BotLoadout.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/link/BotUnitSignature.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/room/match/MatchItems.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"
#include "shared-logic/rules/SharedLogicCore.h"

// The match host against phones that lie, on the shipped content: every unit's items, counts and
// buffs come from the back-end, the matchmaker's signature and the content, and every record a phone
// sends is held to its item's own rules.
namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace trust_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using matchnet::loadout::UnitLoadout;
using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

// Client 0 is user A (team 0), client 1 user B (team 1), client 2 a bot of team 1 that A drives as
// the master. Both users are new players of the back-end: the definitions' default loadout (a rifle,
// a pistol, a knife, a vest of 30 armour, frag grenades and first-aid kits).
constexpr std::int32_t kUnitA = 0;
// Unit ids go up by ten per client: client 0 has unit 0, client 1 unit 10 and client 2 unit 20.
// They depend on the order in which Properties adds the clients.
constexpr std::int32_t kUnitB = 10;
constexpr std::int32_t kBot = 20;
constexpr const char* kBotClient = "BOT_1";
// The id of the sniper rifle a lying phone claims for its unit or its bot.
constexpr std::int32_t kClaimedId = 9999;

std::string Content() {
    return std::string(FOX_SOURCE_DIR) + "/content";
}

// The content is loaded on first use and then shared by the tests of the process, so it is handed
// out as const.
const MatchItems& Shipped() {
    static const MatchItems items = MatchItems::Load(Content());
    return items;
}

// Finds the first item with this definition id. Null entries and items without a definition id are
// skipped, and null is returned when nothing matches.
std::shared_ptr<Item> Named(const Inventory& inventory, const std::string& name) {
    for (const auto& item : inventory.Items())
        if (auto id = item ? item->GetData<DefIdData>() : nullptr;
            id && id->Id.ValueOr(std::string()) == name)
            return item;
    return nullptr;
}

// The inventory id of an item of the default loadout.
std::int32_t DefaultItem(const std::string& name) {
    // Looks the name up in a newly built default inventory. The result goes into signals as the
    // item's id, so it has to equal the id the host knows for that item; -1 means the loadout has
    // no such item.
    auto item = Named(*Shipped().Loadouts->DefaultInventory(), name);
    return item ? item->GetData<IdIntData>()->Id : -1;
}

// A back-end peer on the shipped rules that knows A and B as new players.
struct ShippedBackend {
    ShippedBackend() {
        BackendPeer::Options options = BackendPeer::ContentOptions(Content());
        options.nowTicks = [this] { return utc.load(); };
        // The peer gets only the public half of the key. The link below holds the key itself, so
        // its calls can be checked as the match host's.
        options.matchHostKey = key.Public();
        options.receivedCount = 0;
        peer = std::make_unique<BackendPeer>(options);
        peer->Start();
        for (const char* user : {kUserA, kUserB}) {
            const auto id = rt::Guid::Parse(user);
            // Each user gets the default state the rules make for a new player, stored before the
            // link exists. The host's question about their items therefore finds a profile.
            shared::SharedLogicCore rules(shared::game::DefaultStateFactory().MakeDefaultState(id),
                                          peer->profiles().Definitions().Rules());
            peer->profiles().Store().Create(id, rules.SerializedState(), 1, {});
        }
        // Made after the peer has started and given the same clock, so both ends agree on the time
        // of a call.
        link = std::make_shared<link::PeerLinkClient>(peer->baseUrl(), key, std::chrono::milliseconds(2000),
                                                      [this] { return utc.load(); });
    }
    // A clock that stands still unless a test sets it. Together with the key it is declared ahead
    // of the peer and the link, so it outlives both, and their closures read it.
    std::atomic<std::int64_t> utc{638'000'000'000'000'000};
    link::PeerSigningKey key = link::PeerSigningKey::Generate();
    std::unique_ptr<BackendPeer> peer;
    std::shared_ptr<link::PeerLinkClient> link;
};

// What a phone may claim of its unit.
struct Claims {
    // The kits it says it carries.
    std::int32_t kits = 50;
    // The bot's unit as the matchmaker signed it, or changed after.
    bool forgedBot = false;
};

// Starts the room and holds the helpers of the tests. The public part exists for the rows: their
// lambdas are no members of the fixture and get it as a plain reference.
class MatchHostTrustTest : public testing::MatchHostTestBase {
public:
    // What the table's rows do: A's or B's phone sends, the clock moves on.
    void FromA(const std::shared_ptr<INetworkSignal>& signal) { Send(*a_, signal); }
    void FromB(const std::shared_ptr<INetworkSignal>& signal) { Send(*b_, signal); }
    void Go() { Settle(); }
    // Delivers what was sent with the clock standing still.
    void Flush() {
        for (int i = 0; i < 5; ++i)
            for (auto& c : clients_) c->room->Service();
    }
    // Jumps the whole time in one step and then lets the room settle, so at least ms have gone by
    // when it returns.
    void Wait(std::int32_t ms) {
        now_ += ms;
        Settle();
    }
    MatchHostPlugin& Host() { return *plugin_; }
    // Needs a unit that has spawned, since the pointer is dereferenced unchecked; Start makes sure
    // of all three.
    const DamageableHealthState& HealthOf(std::int32_t unit) const { return *plugin_->Health(unit); }
    const engine::CaptureLogSink& Log() const { return *log_; }
    const std::shared_ptr<Inventory>& BotInventory() const { return bot_inventory_; }

    // One hit as a phone reports it. The armour takes the smaller of what is left of it and amount
    // times armorMod: 24 at 0.7 takes 16.8 from a fresh vest of 30 and leaves the health alone.
    static std::shared_ptr<DamageData> Record(std::int32_t receiver, float amount, float armorMod,
                                              float criticalMod = 1.0f, DamageType type = DamageType::None,
                                              bool ignoreAuthorDeath = false) {
        return std::make_shared<DamageData>(std::make_shared<IdIntData>(receiver), amount, 0.0f, armorMod,
                                            criticalMod, DamageTarget::Body, DamageResultType::None, type,
                                            ignoreAuthorDeath);
    }
    // A negative source means the author struck directly. A blast passes the grenade's view id
    // instead, which ties the records to a grenade that went off.
    static std::shared_ptr<ApplyDamageSignal> Damage(std::int32_t author, std::int32_t equipment,
                                                     std::vector<std::shared_ptr<DamageData>> records,
                                                     std::int32_t source = -1) {
        return std::make_shared<ApplyDamageSignal>(
            std::make_shared<IdIntData>(author), std::make_shared<IdIntData>(source >= 0 ? source : author),
            std::make_shared<EquipmentIdData>(equipment), std::move(records));
    }
    // A's frag grenade `view`, taken out and gone off.
    void Blast(std::int32_t view) {
        // The view id joins the two signals and the later damage: the first announces the grenade
        // under that id, the second explodes it. Rows that throw twice use a new id for the
        // second.
        const std::int32_t frag = DefaultItem("GRENADE_FRAG");
        FromA(std::make_shared<ActivateConsumableNetworkSignal>(
            Of(kUnitA, frag),
            std::make_shared<GrenadeActivationData>(
                static_cast<std::int32_t>(now_),
                std::make_shared<NetworkData>(view, a_->room->LocalActorNumber()),
                std::make_shared<EquipmentIdData>(frag)),
            2));
        // The host has to know the grenade before it hears of the explosion, so the two signals
        // are not sent in one go.
        Go();
        FromA(std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(view)));
        Go();
    }
    // A's first-aid kit.
    void Kit() {
        FromA(std::make_shared<ActivateConsumableNetworkSignal>(
            Of(kUnitA, DefaultItem("AIDKIT_SMALL")),
            std::make_shared<HealActivationData>(static_cast<std::int32_t>(now_)), 50));
        Go();
    }
    // B's rifle on A, `hits` times at once.
    void HurtA(int hits) {
        // Four hits wear down the vest and reach the health: the first takes 16.8 armour, the
        // second the last 13.2 and about 5.1 health, the other two 24 health each, about 53.1 in
        // all. No more than six may come at once, as the rifle's rate allows no more.
        for (int i = 0; i < hits; ++i)
            FromB(Damage(kUnitB, DefaultItem("RIFLE_AR"), {Record(kUnitA, 24, 0.7f)}));
        Go();
    }

protected:
    // The sink is set through a static call and receives the host's log lines, which Run searches
    // for the refusal.
    void SetUp() override { core::ConsoleLog::SetSink(log_); }
    // Takes the capture away again, so that later tests do not write into this fixture's log.
    void TearDown() override { core::ConsoleLog::SetSink(nullptr); }

    // A's phone's own unit: the default loadout with a sniper rifle equipped, and `kits` first-aid kits.
    static std::shared_ptr<matchnet::match::UnitServerData> PhoneUnit(std::int32_t kits) {
        // Works on an inventory built for this call, so the forgery below does not show up in
        // another unit.
        auto inventory = Shipped().Loadouts->DefaultInventory();
        shared::DefaultInventoryConstructor::AddItems(*inventory, "SNIPER_LONGBOW", 6, 0);
        // Relies on AddItems putting the new item at the end.
        auto sniper = inventory->Items().back();
        // A fixed id lets the rows name the rifle without searching for it. It is set before the
        // item is equipped, because the equipment entry is created from this id.
        sniper->GetData<IdIntData>()->Id = kClaimedId;
        for (const auto& item : inventory->Items())
            if (auto set = item->GetData<EquipmentData>()) {
                // Only the first item with equipment data gets the rifle, hence the break.
                set->CreateEquipmentItem(sniper->GetData<IdIntData>())->IsEquipped = true;
                break;
            }
        UnitLoadout units(Shipped().Loadouts->Source());
        auto unit = units.Player(*inventory);
        // All the counts of the kit are set alike, so the claim is consistent in itself and only
        // the back-end's number can contradict it.
        if (auto kit = Named(*unit.Inventory, "AIDKIT_SMALL"))
            if (auto counts = kit->GetData<ConsumableGamePlayData>())
                counts->CurrentCount = counts->NetworkInventoryCount = counts->InMatchCount = kits;
        return UnitLoadout::ToUnit(unit, "UNIT_PHONE");
    }

    // The bot's unit as the matchmaker makes it, signed for this match, client and team; `forged`: the
    // master's own, a sniper rifle more under the same signature.
    std::shared_ptr<matchnet::match::UnitServerData> BotUnit(bool forged) {
        matchnet::loadout::BotLoadout bots(Shipped().Loadouts->Source());
        // A fixed seed builds the same bot in every room, so the rows do not vary from run to run.
        rt::Random random(7);
        auto built = bots.Build(5, 2, *Shipped().Loadouts->Definitions(), random);
        auto unit = UnitLoadout::ToUnit(built, "UNIT_BOT_BOT_1");
        // The signature is made over the unit, the battle, the client, team 1 and the inventory as
        // it is at this moment, and travels as the unit's id.
        unit->UnitId->Id = link::BotUnitSignature::SignedUnitId(
            matchmaker_, "UNIT_BOT_BOT_1", testing::kBattleId, kBotClient, 1, *unit->Inventory);
        // Runs after the signing on purpose: the signed id stays while the inventory written into
        // the unit gains an item, so the two no longer agree.
        if (forged) {
            shared::DefaultInventoryConstructor::AddItems(*built.Inventory, "SNIPER_LONGBOW", 6, 0);
            built.Inventory->Items().back()->GetData<IdIntData>()->Id = kClaimedId;
            unit->WriteInventory(*built.Inventory);
        }
        // Kept so that a row can find what the bot carries; in a forged room it includes the added
        // rifle.
        bot_inventory_ = built.Inventory;
        return unit;
    }

    // Writes the room properties as the creating phone would, which means that everything in them
    // is a claim. The users' inventories hold a rifle the back-end does not know, and A's kit
    // count comes from the row.
    RoomProperties Properties(const Claims& claims) {
        auto data = std::make_shared<matchnet::match::MatchData>();
        data->GameModeIndex = matchnet::match::GameModeIds::TeamDeathmatch;
        data->BattleId = std::string(testing::kBattleId);
        data->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
        auto add = [&](const char* id, std::uint8_t team, DriverType driver,
                       std::shared_ptr<matchnet::match::UnitServerData> unit) {
            auto client = std::make_shared<matchnet::match::ClientData>();
            client->ClientId = std::string(id);
            client->TeamIndex = team;
            client->DriverType = driver;
            client->UnitDatas =
                std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{std::move(unit)};
            data->ClientsData->push_back(client);
        };
        // This order makes the clients 0, 1 and 2 on which the unit constants rest.
        add(kUserA, 0, DriverType::User, PhoneUnit(claims.kits));
        add(kUserB, 1, DriverType::User, PhoneUnit(3));
        add(kBotClient, 1, DriverType::Bot, BotUnit(claims.forgedBot));
        matchnet::match::TimeConfig time;
        // Ten minutes leave room for the rows that wait, such as three kits with 6.5 seconds after
        // each, without the match ending under them.
        time.GameDurationInSeconds = 600;
        // The creator's ramp would multiply every bound a hundred times.
        matchnet::match::TenderConfig tender;
        // A hundredfold buff in the room's own config. If the host used it, the row that claims
        // 2000 damage would pass.
        tender.DamageBuffFrom = tender.DamageBuffTo = 100.0f;
        RoomProperties properties;
        using platform::LZ4MessagePackSerializer;
        properties[matchnet::match::MatchData::ConfigKey] = LZ4MessagePackSerializer::Serialize(*data);
        properties[matchnet::match::TimeConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(time);
        properties[matchnet::match::SpawnConfig::ConfigKey] =
            LZ4MessagePackSerializer::Serialize(matchnet::match::SpawnConfig());
        properties[matchnet::match::TenderConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(tender);
        return properties;
    }

    // A fresh room of the match: A creates it, B joins, every unit spawns.
    void Start(const Claims& claims = {}) {
        // The old clients go before the network they are connected to, and both before the new
        // host starts, so no room of the previous row is left.
        clients_.clear();
        network_.reset();
        StartHost({}, [this](MatchHostSettings& s) {
            // The trusted sources, not the match data.
            s.Facts = nullptr;
            // Content, items and the largest buff come from the shipped files, and the key below
            // is only the matchmaker's public half, enough to check a bot's signature.
            s.Content = Shipped().Loadouts;
            s.Items = Shipped().Items;
            s.MaxDamageBuff = Shipped().MaxDamageBuff;
            s.Backend = backend_.link;
            s.MatchmakerKey = matchmaker_.Public();
            // Without a spell of immortality after the spawn, the first shot of a row already
            // counts.
            s.ImmortalityTimeMs = 0;
        });
        const RoomProperties properties = Properties(claims);
        // A creates the room and so becomes its master, which is why A can spawn and drive the
        // bot.
        a_ = &Join(kUserA, &properties);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        // The back-end answers the host's question of the players' items.
        backend_.link->WaitForCalls(std::chrono::seconds(10));
        // B joins and the units spawn only after the wait, so the host already has the back-end's
        // answer when the first unit appears.
        b_ = &Join(kUserB, nullptr);
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*a_, SpawnRequest(kBot, 301, true));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
        // A missing unit would make the rows fail for the wrong reason, so Start stops here and
        // shows the log.
        ASSERT_EQ(plugin_->SpawnedUnits(), 3u) << Lines();
    }

    std::string Lines() const {
        std::string all;
        for (const auto& line : log_->Lines()) all += line + "\n";
        return all;
    }
    std::shared_ptr<matchnet::match::UnitItemDescriptor> Of(std::int32_t unit, std::int32_t item) const {
        return std::make_shared<matchnet::match::UnitItemDescriptor>(std::make_shared<IdIntData>(unit),
                                                                     std::make_shared<IdIntData>(item));
    }
    // Every unit's sums: what a refused record must leave as it was.
    std::vector<float> Sums() const {
        std::vector<float> out;
        for (std::int32_t unit : {kUnitA, kUnitB, kBot}) {
            const auto* h = plugin_->Health(unit);
            // A unit without health is left out, which shortens the list; should a unit vanish
            // during the forged case, the comparison fails.
            if (!h) continue;
            out.insert(out.end(),
                       {h->HealAmount, h->ArmorHealAmount, h->HealthDamageAmount, h->ArmorDamageAmount});
        }
        return out;
    }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    // One back-end and one matchmaker key serve all rows of a test; what Start renews is the room,
    // its host and the phones.
    ShippedBackend backend_;
    link::PeerSigningKey matchmaker_ = link::PeerSigningKey::Generate();
    std::shared_ptr<Inventory> bot_inventory_;
};

// One fault of a host that believed its phones: the honest case passes, the forged one is refused with
// the host's line and changes nothing.
struct Row {
    const char* fault;
    Claims claims;
    std::function<void(MatchHostTrustTest&)> honest;
    std::function<void(MatchHostTrustTest&)> forged;
    // Part of the warning the host must log. Checking the text keeps a forgery that is refused for
    // some other reason from passing.
    const char* refusal;
};

class MatchHostForgeryTest : public MatchHostTrustTest {
protected:
    // Needs an honest case that causes no refusal and a forged one that causes exactly one. Steps
    // that merely prepare the forgery, such as a wait or a new blast, must therefore be accepted
    // and leave the sums and A's kits alone.
    void Run(const Row& row) {
        SCOPED_TRACE(row.fault);
        Start(row.claims);
        // Taken after the start, so the checks look at the change and not at an absolute count.
        const std::int32_t refused = plugin_->Refused();
        row.honest(*this);
        EXPECT_EQ(plugin_->Refused(), refused) << Lines();
        // Noted after the honest case, because that one is expected to change the sums.
        const auto sums = Sums();
        const std::int32_t kits = plugin_->ConsumableCount(kUnitA, DefaultItem("AIDKIT_SMALL"));
        // Cleared so that the refusal found below can only come from the forged case.
        log_->Clear();
        row.forged(*this);
        EXPECT_EQ(plugin_->Refused(), refused + 1) << Lines();
        EXPECT_TRUE(log_->Contains(engine::LogType::Warning, std::string("Match host: refused "))) << Lines();
        EXPECT_TRUE(log_->Contains(engine::LogType::Warning, row.refusal)) << Lines();
        EXPECT_EQ(Sums(), sums);
        EXPECT_EQ(plugin_->ConsumableCount(kUnitA, DefaultItem("AIDKIT_SMALL")), kits);
    }
};

// The bot's item of a group and the definitions of its level.
std::shared_ptr<Item> BotItem(const MatchHostTrustTest& t, const char* group) {
    // Definitions are attached to the item first, since its group is read from them. The group
    // name needs to contain the given text only somewhere, and null is returned if no item fits.
    for (const auto& item : t.BotInventory()->Items()) {
        Shipped().Loadouts->Source()->Wrapper.WrapDefinitions(*item);
        auto wrapped = item->GetData<WrappedDefinitionsData>();
        auto def = wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
        if (def && def->Group.ValueOr(std::string()).find(group) != std::string::npos) return item;
    }
    return nullptr;
}

TEST_F(MatchHostForgeryTest, EachForgedFactIsRefusedAndEachHonestOnePasses) {
    using T = MatchHostTrustTest;
    const std::int32_t rifle = DefaultItem("RIFLE_AR");
    const std::int32_t knife = DefaultItem("KNIFE_FANG");
    const std::int32_t frag = DefaultItem("GRENADE_FRAG");
    // A rifle record that is honest by default: 24 damage at an armour factor of 0.7. Each row
    // changes only the argument its fault is about.
    auto shot = [rifle](std::int32_t author, std::int32_t receiver, float amount = 24, float armorMod = 0.7f,
                        DamageType type = DamageType::None, bool ignore = false) {
        return T::Damage(author, rifle, {T::Record(receiver, amount, armorMod, 1, type, ignore)});
    };
    // The sum covers the whole life of the room, so it equals one shot only because every row
    // starts afresh.
    auto shotHurts = [](T& t, std::int32_t unit, float armour) {
        EXPECT_FLOAT_EQ(t.HealthOf(unit).ArmorDamageAmount, armour);
    };
    // An empty claims entry still means 50 claimed kits and an honestly signed bot.
    const Row rows[] = {
        {"a frag blast takes the grenade's own armour factor, nothing of what its thrower carries",
         {},
         [frag](T& t) {
             t.Blast(5001);
             t.FromA(T::Damage(kUnitA, frag, {T::Record(kUnitB, 60, 0.8f, 1, DamageType::None, true)}, 5001));
             t.Go();
             // B's 30 armour takes min(30, 0.8 × 60); its health the rest of the raw amount, 60 − 30 / 0.8.
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).ArmorDamageAmount, 30.0f);
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).HealthDamageAmount, 22.5f);
         },
         [frag](T& t) {
             // Time passes and a new view id is used so that the second grenade itself is
             // accepted. The one refusal then falls on the damage, whose factor of 1.0 is over the
             // grenade's 0.8.
             t.Wait(5000);
             t.Blast(5002);
             t.FromA(T::Damage(kUnitA, frag, {T::Record(kUnitB, 60, 1.0f, 1, DamageType::None, true)}, 5002));
             t.Go();
         },
         "an armour factor of 1.000000 outside 0 and 0.800000"},
        {"a first-aid kit heals on the host, and has its cooldown there",
         {},
         [](T& t) {
             t.HurtA(4);
             // About 53.1 by the four hits, less than the 70 a kit can give, so the whole loss
             // must be healed.
             const float missing = t.HealthOf(kUnitA).HealthDamageAmount;
             ASSERT_GT(missing, 0.0f);
             t.Kit();
             // 30 at once and 8 ticks of 5, health only: all the unit misses.
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitA).HealAmount, std::min(missing, 70.0f));
         },
         [](T& t) {
             // One second later the first kit still blocks the next one, although the unit has
             // more of them.
             t.Wait(1000);
             t.Kit();
         },
         "(in cooldown)"},
        {"a record's damage type is its item's",
         {},
         [&](T& t) {
             t.FromB(shot(kUnitB, kUnitA));
             t.Go();
             shotHurts(t, kUnitA, 16.8f);
         },
         [&](T& t) {
             // Amount and factor are the honest ones; only the type differs from the rifle's own.
             t.FromB(shot(kUnitB, kUnitA, 24, 0.7f, DamageType::Hp));
             t.Go();
         },
         "damage of type 2 with an item of type 0"},
        {"an armour factor is above 0",
         {},
         [&](T& t) {
             t.FromB(shot(kUnitB, kUnitA));
             t.Go();
             shotHurts(t, kUnitA, 16.8f);
         },
         [&](T& t) {
             // The lower bound is exclusive and the upper one inclusive: 0.7 passed just before,
             // while 0 is refused.
             t.FromB(shot(kUnitB, kUnitA, 24, 0.0f));
             t.Go();
         },
         "an armour factor of 0.000000 outside 0 and 0.700000"},
        {"only a grenade's damage outlives its author",
         {},
         [frag](T& t) {
             // Thrown and gone off while A is alive; the damage follows only after A's death.
             t.Blast(5001);
             t.HurtA(4);
             // A second volley directly after the first would make eight shots at once. In 600 ms,
             // at 0.1 s a shot, the allowance for six is there again.
             t.Wait(600);
             t.HurtA(4);
             ASSERT_TRUE(t.HealthOf(kUnitA).Dead);
             // The last argument of Record marks the damage as valid after the author's death,
             // which the host accepts here because the source is a grenade.
             t.FromA(T::Damage(kUnitA, frag, {T::Record(kUnitB, 60, 0.8f, 1, DamageType::None, true)}, 5001));
             t.Go();
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).ArmorDamageAmount, 30.0f);
         },
         [&](T& t) {
             // The same mark on a rifle shot, sent while A is dead.
             t.FromA(shot(kUnitA, kUnitB, 24, 0.7f, DamageType::None, true));
             t.Go();
         },
         "damage that outlives its author with an item that is no grenade"},
        {"a blow strikes one unit once",
         {},
         [knife](T& t) {
             // One record of 55 at a factor of 1 takes the full 30 armour.
             t.FromA(T::Damage(kUnitA, knife, {T::Record(kUnitB, 55, 1.0f, 0)}));
             t.Go();
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).ArmorDamageAmount, 30.0f);
         },
         [knife](T& t) {
             // Two records in one signal. The signal is refused as a whole: the sums may not move,
             // so even the first record must not be applied.
             t.FromA(
                 T::Damage(kUnitA, knife, {T::Record(kUnitB, 55, 1.0f, 0), T::Record(kUnitB, 55, 1.0f, 0)}));
             t.Go();
         },
         "2 damage records for one blow"},
        {"a blast reaches each unit once",
         {},
         [frag](T& t) {
             t.Blast(5001);
             t.FromA(T::Damage(kUnitA, frag, {T::Record(kUnitB, 60, 0.8f, 1, DamageType::None, true)}, 5001));
             t.Go();
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).ArmorDamageAmount, 30.0f);
         },
         [frag](T& t) {
             t.Wait(5000);
             t.Blast(5002);
             // Unlike a blow, a blast may carry several records, but each has to name a different
             // unit.
             t.FromA(T::Damage(kUnitA, frag,
                               {T::Record(kUnitB, 60, 0.8f, 1, DamageType::None, true),
                                T::Record(kUnitB, 60, 0.8f, 1, DamageType::None, true)},
                               5002));
             t.Go();
         },
         "a blow or blast that names unit 10 twice"},
        {"a gun fires no faster than its rate, with the lag allowance",
         {},
         [&](T& t) {
             // The rifle's 0.1 s between shots and 0.5 s of lag: six shots may come at once.
             for (int i = 0; i < 6; ++i) t.FromA(shot(kUnitA, kUnitB, 1));
             // Flush keeps the clock still, so the six shots really fall on one moment. At 1
             // damage each they take only 4.2 of the armour and B stays alive.
             t.Flush();
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitB).ArmorDamageAmount, 6 * 0.7f);
         },
         [&](T& t) {
             // The seventh shot at the same moment, as the clock has not moved since the honest
             // six.
             t.FromA(shot(kUnitA, kUnitB, 1));
             t.Flush();
         },
         "shots of gun"},
        {"a magazine holds what the gun's definitions say until a reload",
         {},
         [&](T& t) {
             // Thirty shots of 1 damage take 21 armour, so B outlives the whole magazine.
             for (int i = 0; i < 30; ++i) {
                 t.FromA(shot(kUnitA, kUnitB, 1));
                 // Keeps to the gun's 0.1 s between shots, so that the magazine and not the rate
                 // is what runs out.
                 t.Wait(100);
             }
         },
         [&](T& t) {
             // Shot 31, in good time but with no reload before it.
             t.FromA(shot(kUnitA, kUnitB, 1));
             t.Go();
         },
         "than its magazine of 30 holds before a reload"},
        {"the room's early-player buff raises no bound",
         {},
         [&](T& t) {
             t.FromA(shot(kUnitA, kUnitB));
             t.Go();
             shotHurts(t, kUnitB, 16.8f);
         },
         [&](T& t) {
             // 24 times the room's buff of 100 would be 2400, so 2000 is refused only if the host
             // leaves that buff out of its bound.
             t.FromA(shot(kUnitA, kUnitB, 2000));
             t.Go();
         },
         "a damage amount of 2000.000000 over"},
        {"a unit carries what the back-end holds, not what its phone says",
         {},
         [&](T& t) {
             t.FromA(shot(kUnitA, kUnitB));
             t.Go();
             shotHurts(t, kUnitB, 16.8f);
         },
         [](T& t) {
             // The rifle is equipped in the unit A's phone sent, yet the host looks for the id
             // among the items the back-end gave.
             t.FromA(T::Damage(kUnitA, kClaimedId, {T::Record(kUnitB, 112, 0.7f)}));
             t.Go();
         },
         "which is not in the author's inventory"},
        {"a unit has the kits the back-end holds and its set has room for, not the 50 its phone says",
         {50, false},
         [](T& t) {
             // Three, although this row's phone claims 50.
             EXPECT_EQ(t.Host().ConsumableCount(kUnitA, DefaultItem("AIDKIT_SMALL")), 3);
             for (int i = 0; i < 3; ++i) {
                 t.Kit();
                 // Waits out the cooldown before the next kit. A is unhurt throughout, so a kit is
                 // used up even when there is nothing to heal.
                 t.Wait(6500);
             }
             EXPECT_EQ(t.Host().ConsumableCount(kUnitA, DefaultItem("AIDKIT_SMALL")), 0);
         },
         [](T& t) { t.Kit(); },
         "(none left)"},
        {"a bot carries what the matchmaker signed",
         {},
         [](T& t) {
             // Searched by group, because the bot's weapon is drawn by the builder and has no
             // fixed name here.
             auto gun = BotItem(t, "Primary");
             ASSERT_TRUE(gun);
             // A's phone sends this for the bot's unit, which it may do as the master.
             t.FromA(T::Damage(kBot, gun->GetData<IdIntData>()->Id, {T::Record(kUnitA, 10, 0.7f)}));
             t.Go();
             EXPECT_GT(t.HealthOf(kUnitA).ArmorDamageAmount, 0.0f);
         },
         [](T& t) {
             t.FromA(T::Damage(kBot, kClaimedId, {T::Record(kUnitA, 10, 0.7f)}));
             t.Go();
         },
         "which is not in the author's inventory"},
        {"a bot whose unit is not the one the matchmaker signed plays the definitions' defaults",
         {50, true},
         [knife](T& t) {
             // Logged while the room was starting. It is still there because Run clears the log
             // only after the honest case.
             EXPECT_TRUE(
                 t.Log().Contains(engine::LogType::Warning,
                                  "client 2 plays with the definitions' defaults: its unit is not the one "
                                  "the matchmaker signed"));
             // The knife's id comes from the default loadout, so a hit with it shows that the bot
             // was given that loadout.
             t.FromA(T::Damage(kBot, knife, {T::Record(kUnitA, 55, 1.0f, 0)}));
             t.Go();
             EXPECT_FLOAT_EQ(t.HealthOf(kUnitA).ArmorDamageAmount, 30.0f);
         },
         [](T& t) {
             // The rifle is in the inventory the phone sent for the bot but not among the defaults
             // it plays with.
             t.FromA(T::Damage(kBot, kClaimedId, {T::Record(kUnitA, 112, 0.7f)}));
             t.Go();
         },
         "which is not in the author's inventory"},
        {"a weapon choice after a change of set names no previous weapon",
         {},
         [](T& t) {
             // The equipment id is taken from the selected set of the default loadout, so both
             // choices name a set the unit has; they differ only in the previous weapon.
             const auto set = UnitLoadout::SelectedSet(*Shipped().Loadouts->DefaultInventory());
             t.FromA(std::make_shared<SelectWeaponNetworkSignal>(
                 std::make_shared<IdIntData>(kUnitA), set->GetData<EquipmentData>()->EquipmentId, 0, -1, 0));
             t.Go();
         },
         [](T& t) {
             // Where -1 says that there was no previous weapon, -2 is neither that nor a place in
             // the set.
             const auto set = UnitLoadout::SelectedSet(*Shipped().Loadouts->DefaultInventory());
             t.FromA(std::make_shared<SelectWeaponNetworkSignal>(
                 std::make_shared<IdIntData>(kUnitA), set->GetData<EquipmentData>()->EquipmentId, 0, -2, 0));
             t.Go();
         },
         "weapons 0 and -2 of a set of"},
    };
    // An expectation that fails does not stop the loop; the trace set in Run tells which row it
    // belongs to.
    for (const Row& row : rows) Run(row);
}

}  // namespace trust_tests
}  // namespace fox::peers::matchhost
