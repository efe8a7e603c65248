/*
 * Lets code read and change a player's id, nickname, avatar and experience without knowing which
 * class stores them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/ExperienceData.h"

namespace fox::matchnet::match {

// What a match participant and a matchmaking request both tell of a player.
class IClientInfo {
    FOX_INTERFACE(IClientInfo, "GameServerProtocol.Sources.Data.IClientInfo")
public:
    // Returns a reference, so an implementer has to answer with a stored value; a local one would
    // dangle.
    virtual const rt::Nullable<std::string>& GetClientId() const = 0;
    virtual void SetClientId(rt::Nullable<std::string> value) = 0;
    virtual const rt::Nullable<std::string>& GetNickname() const = 0;
    virtual void SetNickname(rt::Nullable<std::string> value) = 0;
    virtual std::int32_t GetAvatarId() const = 0;
    virtual void SetAvatarId(std::int32_t value) = 0;
    virtual const std::shared_ptr<shared::protocol::ExperienceData>& GetExperience() const = 0;
    // The pointer is shared: a change made to the object through one holder shows for the others.
    virtual void SetExperience(std::shared_ptr<shared::protocol::ExperienceData> value) = 0;
};

}  // namespace fox::matchnet::match
