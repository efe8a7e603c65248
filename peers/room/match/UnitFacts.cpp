/*
 * Finds the unit each client of a match plays and holds it for the match. Start settles at once
 * what needs no question: bots by their signature, and clients that cannot be asked about by the
 * default inventory. The remaining players go into waiting_ and out in one back-end request. Ready
 * polls that call against the match clock and, on an answer or at the deadline, runs TakeAnswer,
 * which gives each waiting client its entry in units_. UnitOf reads units_, so its results are
 * final once Ready has returned true; Start must come before Ready.
 */
#include "peers/room/match/UnitFacts.h"

#include <exception>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "peers/link/BotUnitSignature.h"
#include "peers/link/PlayerLoadouts.h"
#include "peers/link/PlayerLoadoutsRequest.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/InventoryModuleState.h"

namespace fox::peers::matchhost {

using core::ConsoleLog;
using matchnet::match::UnitServerData;

namespace {

// The most an inventory from the back-end may grow to once decompressed, as one from a phone.
constexpr std::size_t kMaxInventoryBytes = UnitServerData::MaxInventoryPlainBytes;

// Null when the bytes hold no state or the state has no inventory; PlayerUnit answers that null
// with a null unit. An exception from the deserializer passes through to TakeAnswer, which catches
// it per client.
std::shared_ptr<shared::protocol::Inventory> ReadStoredInventory(const rt::Bytes& bytes) {
    auto options = platform::LZ4MessagePackSerializer::Options();
    options.MaxDecompressedLength = kMaxInventoryBytes;
    auto state = platform::MessagePackSerializer::Deserialize<std::shared_ptr<shared::InventoryModuleState>>(
        bytes, options);
    return state ? state->Inventory : nullptr;
}

}  // namespace

TrustedUnitFacts::TrustedUnitFacts(UnitSources sources) : sources_(std::move(sources)) {
    // Reads the member, since the parameter has already been moved from. Without content loadout_
    // stays empty, and then neither PlayerUnit nor BotUnit yields a unit.
    if (sources_.Content) loadout_.emplace(sources_.Content->Source());
}

std::shared_ptr<const UnitServerData> TrustedUnitFacts::PlayerUnit(
    const std::shared_ptr<shared::protocol::Inventory>& inventory, std::int32_t client) const {
    if (!loadout_ || !inventory) return nullptr;
    try {
        // Client 3 gets the unit id UNIT_3.
        return matchnet::loadout::UnitLoadout::ToUnit(loadout_->Player(*inventory),
                                                      "UNIT_" + std::to_string(client));
    } catch (const std::exception& e) {
        ConsoleLog::LogWarning("Match host: the unit of client " + std::to_string(client) +
                               " cannot be built: " + e.what());
        return nullptr;
    }
}

void TrustedUnitFacts::Defaults(std::int32_t client, const std::string& why) {
    ConsoleLog::LogWarning("Match host: client " + std::to_string(client) +
                           " plays with the definitions' defaults: " + why);
    // A null result is stored too, and UnitOf then answers as it does for a client with no entry.
    units_[client] = sources_.Content ? PlayerUnit(sources_.Content->DefaultInventory(), client) : nullptr;
}

std::shared_ptr<const UnitServerData> TrustedUnitFacts::BotUnit(const matchnet::match::MatchData& match,
                                                                std::int32_t client, std::string& why) const {
    const auto& data = *(*match.ClientsData)[static_cast<std::size_t>(client)];
    if (!sources_.Matchmaker) {
        why = "the host has no matchmaker key";
        return nullptr;
    }
    const auto unit = data.UnitDatas && !data.UnitDatas->empty() ? (*data.UnitDatas)[0] : nullptr;
    const std::string unitId = unit && unit->UnitId ? unit->UnitId->Id.ValueOr(std::string()) : std::string();
    // The null checks come first because the call dereferences the battle id and the inventory.
    // Battle, client and team are part of what is verified, so a unit signed for one match or team
    // does not pass in another.
    if (!unit || !unit->Inventory || match.BattleId.IsNull() ||
        !link::BotUnitSignature::Verify(*sources_.Matchmaker, unitId, *match.BattleId,
                                        data.ClientId.ValueOr(std::string()), data.TeamIndex,
                                        *unit->Inventory)) {
        why = "its unit is not the one the matchmaker signed";
        return nullptr;
    }
    if (!loadout_) {
        why = "the host has no definitions";
        return nullptr;
    }
    try {
        // Read only after the signature has verified. The throw lands in the catch below, so a
        // null inventory gives the reason "its signed unit cannot be read: no inventory".
        auto inventory = unit->ReadInventory();
        if (!inventory) throw std::invalid_argument("no inventory");
        loadout_->Attach(*inventory);
        auto trusted = std::make_shared<UnitServerData>();
        trusted->UnitId = unit->UnitId;
        trusted->Inventory = unit->Inventory;
        // The signature covers the items; their health table is the host's own reading of them.
        trusted->MaxHealthEquipmentMapData = matchnet::loadout::EquipmentMaps::Of(*inventory).MaxHealth;
        return trusted;
    } catch (const std::exception& e) {
        why = std::string("its signed unit cannot be read: ") + e.what();
        return nullptr;
    }
}

void TrustedUnitFacts::Start(const matchnet::match::MatchData& match, std::int32_t now) {
    if (!match.ClientsData) {
        ready_ = true;
        return;
    }
    const auto& clients = *match.ClientsData;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // An empty slot gets no entry, so UnitOf gives null for it.
        if (!clients[i]) continue;
        if (clients[i]->DriverType == shared::protocol::DriverType::Bot) {
            std::string why;
            if (auto unit = BotUnit(match, index, why))
                units_[index] = std::move(unit);
            else
                Defaults(index, why);
            continue;
        }
        const auto player =
            clients[i]->ClientId.IsNull() ? std::nullopt : rt::Guid::TryParse(*clients[i]->ClientId);
        // The emplace in the last branch runs only for an id that parses on a host with a
        // back-end. If clients 0 and 3 name the same player, client 0 keeps waiting for the answer
        // and client 3 gets the defaults.
        if (!player) {
            Defaults(index, "it names no player");
        } else if (!sources_.Backend) {
            Defaults(index, "the host has no back-end");
        } else if (!waiting_.emplace(*player, index).second) {
            Defaults(index, "its player is named twice");
        }
    }
    // With nobody to ask about no call is made. Because waiting_ fills only when there is a
    // back-end, this return also keeps Ready from reaching a null one.
    if (waiting_.empty()) {
        ready_ = true;
        return;
    }
    link::PlayerLoadoutsRequest request;
    request.MatchId = match.BattleId.ValueOr(std::string());
    for (const auto& [player, client] : waiting_) request.Players.push_back(player);
    call_ = sources_.Backend->Send(link::PlayerLoadoutsRequest::Route,
                                   platform::MessagePackSerializer::Serialize(request));
    sent_ = now;
}

void TrustedUnitFacts::TakeAnswer(const http::HttpClientResult* result) {
    std::string why;
    // A null result means the deadline passed with the call still open.
    if (!result || !result->answered) {
        why = "no answer from the back-end (" + (result ? result->error : std::string("none in time")) + ")";
    } else if (result->status != 200) {
        why = "the back-end refused the question (" + std::to_string(result->status) +
              "): " + result->body.substr(0, 200);
    } else {
        try {
            const auto* raw = reinterpret_cast<const std::uint8_t*>(result->body.data());
            const auto answer = platform::MessagePackSerializer::Deserialize<link::PlayerLoadouts>(
                {raw, result->body.size()});
            for (const auto& entry : answer.Players) {
                auto it = waiting_.find(entry.PlayerId);
                // Skips players that were not asked about, and a second entry for one player,
                // since the first erased it from waiting_.
                if (it == waiting_.end()) continue;
                std::shared_ptr<const UnitServerData> unit;
                // Caught per entry, so one unreadable inventory costs its own client the stored
                // items and no other.
                try {
                    unit = PlayerUnit(ReadStoredInventory(entry.Inventory), it->second);
                } catch (const std::exception& e) {
                    ConsoleLog::LogWarning("Match host: the back-end's inventory of client " +
                                           std::to_string(it->second) + " cannot be read: " + e.what());
                }
                if (unit) {
                    units_[it->second] = std::move(unit);
                } else {
                    Defaults(it->second, "the back-end's inventory of its player cannot be used");
                }
                waiting_.erase(it);
            }
            // Set after the whole answer is read, so it goes to the players still in waiting_, the
            // ones the answer left out.
            why = "the back-end does not know its player";
        } catch (const std::exception& e) {
            why = std::string("the back-end's answer cannot be read: ") + e.what();
        }
    }
    for (const auto& [player, client] : waiting_) Defaults(client, why);
    waiting_.clear();
}

bool TrustedUnitFacts::Ready(std::int32_t now) {
    if (ready_) return true;
    const bool done = call_ && call_->Done();
    const auto deadline = static_cast<std::int32_t>(sources_.Backend->deadline().count());
    // On the match clock, across its wrap.
    const auto waited =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(sent_));
    // A question sent at 2147483600 and polled at -2147483596 has waited 100. A finished call is
    // taken even past the deadline.
    if (!done && waited < deadline) return false;
    TakeAnswer(done ? &call_->Result() : nullptr);
    // Released after TakeAnswer, which reads the result through a pointer obtained from the call.
    call_.reset();
    ready_ = true;
    return true;
}

std::shared_ptr<const UnitServerData> TrustedUnitFacts::UnitOf(std::int32_t client) const {
    auto it = units_.find(client);
    return it == units_.end() ? nullptr : it->second;
}

}  // namespace fox::peers::matchhost
