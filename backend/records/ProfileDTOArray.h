#pragma once

#include <memory>
#include <vector>

#include "backend/records/ProfileDTO.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Several player profiles in one record, as a player-profile call's data carries them.
class ProfileDTOArray : public rt::Object {
    FOX_CLASS(ProfileDTOArray, "ServerShared.PlayerProfile.ProfileDTOArray", rt::Object)
public:
    rt::Nullable<std::vector<std::shared_ptr<ProfileDTO>>> Array;
    FOX_RECORD(ProfileDTOArray, FOX_KEY(0, Array))
};

}  // namespace fox::S
