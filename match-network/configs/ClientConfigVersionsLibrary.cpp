/*
 * Holds the match rules as sets of records, filled either from the defaults in code or from a JSON
 * asset. A new set begins with the defaults, and `ReadJson` makes one set per battle entry and
 * replaces its records with what the asset holds. Most records go through `ReadRecord`, which
 * reuses the MessagePack deserializer, while the points values are read field by field. The
 * accessors then wrap the two stored lists in the record types that `ClientConfigsService`
 * registers.
 */
#include "match-network/configs/ClientConfigVersionsLibrary.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "match-network/protocol/configs/achievements/AssistAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/BullyProcessorConfig.h"
#include "match-network/protocol/configs/achievements/IsEqualsCondition.h"
#include "match-network/protocol/configs/achievements/IsGreatherCondition.h"
#include "match-network/protocol/configs/achievements/KillInRowProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillSeriesProcessorConfig.h"
#include "match-network/protocol/configs/achievements/RevengeProcessorConfig.h"
#include "match-network/protocol/configs/achievements/SniperAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/StyleProcessorConfig.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Json.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/data/DamageResultType.h"

namespace fox::matchnet {
namespace {

// Encodes the JSON value as MessagePack and hands the bytes to the deserializer of `T`, so the
// asset needs no second parser for each record type. An array written by key in the JSON stays an
// array in the bytes, and its positions must therefore match the wire layout of `T`. The result is
// never null, and callers rely on that.
template <class T>
std::shared_ptr<T> ReadRecord(const nlohmann::json& version, const char* key) {
    // This check stands before the `try`, so a missing key keeps its own message and is not
    // reported as unreadable.
    if (!version.contains(key)) throw std::runtime_error(std::string("config set without ") + key);
    try {
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(version.at(key));
        auto record = platform::MessagePackSerializer::Deserialize<T>(bytes);
        // Thrown inside the `try`, so the handler below adds the key: a null TimeConfig ends as
        // "config TimeConfig is not readable: null".
        if (!record) throw std::runtime_error("null");
        return record;
    } catch (const std::exception& e) {
        // Every failure of the conversion or the deserializer that derives from `std::exception`
        // leaves here as one type, with the key in front of the original reason.
        throw std::runtime_error(std::string("config ") + key + " is not readable: " + e.what());
    }
}

// Reads the list in asset order and takes each priority as written, unlike the defaults, which
// number them by position. Repeated types are not looked for here; they come to light when
// `PointsValuesConfig` builds its map.
std::vector<PointInfo> ReadPointsValues(const nlohmann::json& version) {
    if (!version.contains("PointsValues")) throw std::runtime_error("config set without PointsValues");
    std::vector<PointInfo> list;
    // An empty array gives an empty list and is no error; just a missing key is.
    for (const nlohmann::json& entry : version.at("PointsValues"))
        list.push_back({static_cast<shared::protocol::PointType>(entry.at("Type").get<std::uint8_t>()),
                        matchnet::match::PointData(entry.at("Value").get<std::int32_t>(),
                                                   entry.at("Priority").get<std::int32_t>())});
    return list;
}

std::shared_ptr<matchnet::match::IntCondition> Equals(std::int32_t value) {
    return std::make_shared<matchnet::match::IsEqualsCondition>(value);
}

std::shared_ptr<matchnet::match::IntCondition> AtLeast(std::int32_t value) {
    return std::make_shared<matchnet::match::IsGreatherCondition>(value);
}

}  // namespace

// Every record pointer is set here, so a set built in code can be registered without an asset. The
// records are allocated anew for each set, but copying a set copies the pointers, and a change
// made through the copy then shows in both.
ClientConfigVersion::ClientConfigVersion() {
    using shared::protocol::DamageResultType;
    using shared::protocol::PointType;

    ControlPointsConfig = std::make_shared<matchnet::match::ControlPointsConfig>();
    ControlPointsConfig->PointsPerTick = 1;
    ControlPointsConfig->CapturedPointsToFullCapture = 5;
    ControlPointsConfig->TickMs = 1000;
    ControlPointsConfig->CoolDawnPointsPerTick = 1;
    ControlPointsConfig->CoolDawnPointsMax = 3;
    // This puts a new `Equation` in place, so the coefficients have to be assigned after this
    // line; values set earlier would go to another object or through a null pointer.
    ControlPointsConfig->Equation = std::make_shared<matchnet::match::Equation>();
    ControlPointsConfig->Equation->A0 = 101.0f;
    ControlPointsConfig->Equation->A1 = 55.6f;
    ControlPointsConfig->Equation->A2 = -10.9f;
    ControlPointsConfig->Equation->A3 = 1.16f;
    ControlPointsConfig->Equation->Div = 100.0f;
    ControlPointsConfig->Equation->Mod = 1.0f;
    ControlPointsConfig->TeamPointsAwardPerTick = 2;

    // Units differ between the records. This one counts whole seconds (420 is seven minutes), the
    // health interval is a fraction of a second (0.1), and the tick, spawn and respawn times are
    // in milliseconds (10000 is ten seconds).
    TimeConfig = std::make_shared<matchnet::match::TimeConfig>();
    TimeConfig->GameDurationInSeconds = 420;

    TenderConfig = std::make_shared<matchnet::match::TenderConfig>();
    TenderConfig->ProtectionFrom = 0.3f;
    TenderConfig->ProtectionTo = 0.0f;
    TenderConfig->DamageBuffFrom = 1.3f;
    TenderConfig->DamageBuffTo = 1.05f;
    TenderConfig->MaxBattles = 9.0f;

    // The two modes use the same record type but separate objects, so the limit of 1500 for point
    // capture and the limit of 50 for team deathmatch can be changed independently.
    PointsConfigAllMods = std::make_shared<matchnet::match::PointsConfigAllMods>();
    PointsConfigAllMods->PointCaptureConfig = std::make_shared<matchnet::match::PointsConfig>();
    PointsConfigAllMods->PointCaptureConfig->StartPointsAmount = 0;
    PointsConfigAllMods->PointCaptureConfig->MaxPointsAmount = 1500;
    PointsConfigAllMods->TeamDeathMatchConfig = std::make_shared<matchnet::match::PointsConfig>();
    PointsConfigAllMods->TeamDeathMatchConfig->StartPointsAmount = 0;
    PointsConfigAllMods->TeamDeathMatchConfig->MaxPointsAmount = 50;

    HealthSynchronizationConfig = std::make_shared<matchnet::match::HealthSynchronizationConfig>();
    HealthSynchronizationConfig->HealthSynchronizationIntervalInSeconds = 0.1f;

    SpawnConfig = std::make_shared<matchnet::match::SpawnConfig>();
    SpawnConfig->SpawnTimeoutMs = 10000;
    SpawnConfig->ImmortalityTimeMs = 5000;

    AiConfig = std::make_shared<matchnet::match::AIConfig>();
    AiConfig->MinRespawnDelayMs = 3000;
    AiConfig->MaxRespawnDelayMs = 5000;

    // Value, then priority; the priorities count up in list order.
    const std::pair<PointType, std::int32_t> points[] = {
        {PointType::Berserk, 20},
        {PointType::Inexorable, 30},
        {PointType::Ruthless, 40},
        {PointType::Butcher, 50},
        {PointType::Merciless, 100},
        {PointType::Daemon, 200},
        {PointType::Daddy, 300},
        {PointType::Revenge, 5},
        {PointType::Bully, 5},
        {PointType::KingsKiller, 5},
        {PointType::FirstBlood, 20},
        {PointType::Punisher, 10},
        {PointType::Kill2InRow, 15},
        {PointType::Kill3InRow, 20},
        {PointType::Kill4InRow, 30},
        {PointType::Kill5InRow, 40},
        {PointType::Incredible, 50},
        {PointType::HeadShot, 5},
        {PointType::BoomDestroyer, 5},
        {PointType::BoomMaster, 10},
        {PointType::StealthMaster, 5},
        {PointType::WildWest, 3},
        {PointType::TurretMaster, 5},
        {PointType::DroneBomber, 5},
        {PointType::DroneMaster, 10},
        {PointType::Assist, 3},
        {PointType::CriticalAssist, 6},
        {PointType::Suicide, -5},
        {PointType::CapturePointBackToCaptured, 2},
        {PointType::CapturePointToCapturedAssist, 5},
        {PointType::CapturePointToCapturedInitiator, 15},
        {PointType::CapturePointToNeutral, 5},
    };
    // The first row gets priority 0 and each later row one more: Berserk 0, Inexorable 1, and
    // CapturePointToNeutral, the last, 31. Inserting or moving a row therefore renumbers the rows
    // after it. A type may be listed just once, or `PointsValuesConfig` throws.
    std::int32_t priority = 0;
    for (const auto& [type, value] : points)
        _PointsValuesDictionary.push_back({type, matchnet::match::PointData(value, priority++)});

    using Styles = std::vector<std::shared_ptr<matchnet::match::Style>>;
    // GrenadeKill and DroneKill appear twice, once with a condition made from 2 and once with one
    // made from 1, so a single kind of damage can lead to two point types. The other damage
    // results have one style, on exactly 1.
    Styles styles = {
        std::make_shared<matchnet::match::Style>(DamageResultType::CriticalHit, PointType::HeadShot,
                                                 Equals(1)),
        std::make_shared<matchnet::match::Style>(DamageResultType::GrenadeKill, PointType::BoomMaster,
                                                 AtLeast(2)),
        std::make_shared<matchnet::match::Style>(DamageResultType::GrenadeKill, PointType::BoomDestroyer,
                                                 Equals(1)),
        std::make_shared<matchnet::match::Style>(DamageResultType::MeleeKill, PointType::StealthMaster,
                                                 Equals(1)),
        std::make_shared<matchnet::match::Style>(DamageResultType::DroneKill, PointType::DroneMaster,
                                                 AtLeast(2)),
        std::make_shared<matchnet::match::Style>(DamageResultType::DroneKill, PointType::DroneBomber,
                                                 Equals(1)),
        std::make_shared<matchnet::match::Style>(DamageResultType::TurretKill, PointType::TurretMaster,
                                                 Equals(1)),
        std::make_shared<matchnet::match::Style>(DamageResultType::PistolKill, PointType::WildWest,
                                                 Equals(1)),
    };
    // One span serves all the rows below, so changing it changes the five seconds for every length
    // of row.
    const rt::TimeSpan between = rt::TimeSpan::FromSeconds(5);
    // The counts rise by one from 2 to 6, and just the last entry passes true. The series list
    // below has the same shape, so a new longest entry has to take that flag into account.
    std::vector<std::shared_ptr<matchnet::match::KillInRowDataConfig>> rows = {
        std::make_shared<matchnet::match::KillInRowDataConfig>(PointType::Kill2InRow, 2, between, false),
        std::make_shared<matchnet::match::KillInRowDataConfig>(PointType::Kill3InRow, 3, between, false),
        std::make_shared<matchnet::match::KillInRowDataConfig>(PointType::Kill4InRow, 4, between, false),
        std::make_shared<matchnet::match::KillInRowDataConfig>(PointType::Kill5InRow, 5, between, false),
        std::make_shared<matchnet::match::KillInRowDataConfig>(PointType::Incredible, 6, between, true),
    };
    // The thresholds rise by five from 5 to 30, but the last step is one: Daemon stands at 30 and
    // Daddy, the entry with true, at 31.
    std::vector<std::shared_ptr<matchnet::match::KillSeriesDataConfig>> series = {
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Berserk, 5, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Inexorable, 10, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Ruthless, 15, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Butcher, 20, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Merciless, 25, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Daemon, 30, false),
        std::make_shared<matchnet::match::KillSeriesDataConfig>(PointType::Daddy, 31, true),
    };
    // The three lists are moved into their configs and must not be used after this statement. The
    // entries are of different classes and share one list through their common base pointer.
    _AchievementProcessorConfigs = {
        std::make_shared<matchnet::match::AssistAchievementProcessorConfig>(0.5f, 0.2f),
        std::make_shared<matchnet::match::BullyProcessorConfig>(3),
        std::make_shared<matchnet::match::RevengeProcessorConfig>(2),
        std::make_shared<matchnet::match::StyleProcessorConfig>(std::move(styles)),
        std::make_shared<matchnet::match::KillInRowProcessorConfig>(std::move(rows)),
        std::make_shared<matchnet::match::KillSeriesProcessorConfig>(std::move(series)),
        std::make_shared<matchnet::match::SniperAchievementProcessorConfig>(35.0f),
    };
}

// Copies the list into a new map with `Add`, which refuses a key it already has. An asset that
// lists Revenge twice is thus read without complaint by `ReadJson` and throws here, when the set
// is registered.
std::shared_ptr<matchnet::match::PointsValuesConfig> ClientConfigVersion::PointsValuesConfig() const {
    matchnet::match::PointsValuesConfig::ValuesMap map;
    for (const PointInfo& info : _PointsValuesDictionary) map.Add(info.PointType, info.PointData);
    return std::make_shared<matchnet::match::PointsValuesConfig>(std::move(map));
}

// Makes a new wrapper on each call. The method is const, so the stored list is passed on without
// being moved from, and the set can be asked again.
std::shared_ptr<matchnet::match::AchievementProcessorsConfigsLibrary>
ClientConfigVersion::AchievementProcessorsConfigsLibrary() const {
    return std::make_shared<matchnet::match::AchievementProcessorsConfigsLibrary>(
        _AchievementProcessorConfigs);
}

// Fails as a whole or succeeds as a whole. The list "ConfigsForBattles" and, in each entry,
// "version" and "Battle" are required, since `at` throws on a missing key.
void ClientConfigVersionsLibrary::ReadJson(const nlohmann::json& data) {
    std::vector<ConfigForBattle> entries;
    for (const nlohmann::json& entry : data.at("ConfigsForBattles")) {
        const nlohmann::json& v = entry.at("version");
        // The new entry already carries the defaults from the constructor, but each record is
        // overwritten below and a missing one throws. No default value fills a gap in the asset.
        ConfigForBattle config;
        // The number is not compared with earlier entries. When two entries have the same one, the
        // lookup in `ClientConfigsService` takes the first.
        config.Battle = entry.at("Battle").get<std::int32_t>();
        config.version.ControlPointsConfig =
            ReadRecord<matchnet::match::ControlPointsConfig>(v, "ControlPointsConfig");
        config.version.TimeConfig = ReadRecord<matchnet::match::TimeConfig>(v, "TimeConfig");
        config.version.TenderConfig = ReadRecord<matchnet::match::TenderConfig>(v, "TenderConfig");
        config.version.PointsConfigAllMods =
            ReadRecord<matchnet::match::PointsConfigAllMods>(v, "PointsConfigAllMods");
        config.version.HealthSynchronizationConfig =
            ReadRecord<matchnet::match::HealthSynchronizationConfig>(v, "HealthSynchronizationConfig");
        config.version.SpawnConfig = ReadRecord<matchnet::match::SpawnConfig>(v, "SpawnConfig");
        config.version.AiConfig = ReadRecord<matchnet::match::AIConfig>(v, "AiConfig");
        config.version._PointsValuesDictionary = ReadPointsValues(v);
        // Read into a local first, because the set stores the bare list and not the library object
        // around it.
        const auto achievements = ReadRecord<matchnet::match::AchievementProcessorsConfigsLibrary>(
            v, "AchievementProcessorsConfigsLibrary");
        // The record itself cannot be null here, but its list can. A null list becomes an empty
        // one, so the set then has no achievement processors.
        config.version._AchievementProcessorConfigs =
            achievements->Configs ? *achievements->Configs
                                  : matchnet::match::AchievementProcessorsConfigsLibrary::ConfigList{};
        entries.push_back(std::move(config));
    }
    // Replaces the old sets just after the last entry has been read. If the third of five entries
    // throws, `ConfigsForBattles` still holds what it held before the call.
    ConfigsForBattles = std::move(entries);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ClientConfigVersionsLibrary)
