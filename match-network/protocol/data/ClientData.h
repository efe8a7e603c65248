/*
 * Holds the data of one match participant in public fields and also serves four of them, the
 * client id, nickname, avatar id and experience, through the IClientInfo accessors. Both routes
 * reach the same members, so a value set by one is seen by the other. The record at the end lists
 * the fields for the codec under keys 0 to 9.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/data/IClientInfo.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/ExperienceData.h"

namespace fox::matchnet::match {

// One participant of a match, player or bot, with its units in unit index order.
class ClientData : public rt::Object, public IClientInfo {
    FOX_CLASS(ClientData, "GameServerProtocol.Sources.Data.ClientData", rt::Object, IClientInfo)
public:
    std::uint8_t TeamIndex = 0;
    rt::Nullable<std::string> ClientId;
    rt::Nullable<std::string> Nickname;
    shared::protocol::DriverType DriverType = shared::protocol::DriverType::None;
    // The list as a whole can be missing, and so can a pointer inside it, so a reader has to check
    // both.
    rt::Nullable<std::vector<std::shared_ptr<UnitServerData>>> UnitDatas;
    std::int32_t AvatarId = 0;
    std::int32_t Score = 0;
    std::shared_ptr<shared::protocol::ExperienceData> Experience;
    std::int32_t GamesPlayed = 0;
    float FirstExperienceFactor = 0.0f;

    // Hands out the member itself, so a later SetClientId changes what a kept reference shows.
    const rt::Nullable<std::string>& GetClientId() const override { return ClientId; }
    void SetClientId(rt::Nullable<std::string> value) override { ClientId = std::move(value); }
    const rt::Nullable<std::string>& GetNickname() const override { return Nickname; }
    void SetNickname(rt::Nullable<std::string> value) override { Nickname = std::move(value); }
    std::int32_t GetAvatarId() const override { return AvatarId; }
    void SetAvatarId(std::int32_t value) override { AvatarId = value; }
    const std::shared_ptr<shared::protocol::ExperienceData>& GetExperience() const override {
        return Experience;
    }
    void SetExperience(std::shared_ptr<shared::protocol::ExperienceData> value) override {
        Experience = std::move(value);
    }

    // Each field is bound to its key number, so a new field needs a key of its own.
    FOX_RECORD(ClientData, FOX_KEY(0, TeamIndex), FOX_KEY(1, ClientId), FOX_KEY(2, Nickname),
               FOX_KEY(3, DriverType), FOX_KEY(4, UnitDatas), FOX_KEY(5, AvatarId), FOX_KEY(6, Score),
               FOX_KEY(7, Experience), FOX_KEY(8, GamesPlayed), FOX_KEY(9, FirstExperienceFactor))
};

}  // namespace fox::matchnet::match
