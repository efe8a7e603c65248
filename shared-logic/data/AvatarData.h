/*
 * Wraps one avatar number as a component that can sit in a composite's list.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The player's avatar.
class AvatarData : public rt::Object, public IData {
    FOX_CLASS(AvatarData, "CommonProtocol.Data.AvatarData", rt::Object, IData)
public:
    AvatarData() = default;
    explicit AvatarData(std::int32_t avatarId) : AvatarId(avatarId) {}

    // A default-built component holds 0 until an id is assigned.
    std::int32_t AvatarId = 0;
    FOX_RECORD(AvatarData, FOX_KEY(0, AvatarId))
};

}  // namespace fox::shared::protocol
