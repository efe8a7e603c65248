#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The player's profile: module states keyed by module class name, in the order they were read or
// first added (the control hash depends on that order).
class UserProfile : public rt::Object {
    FOX_CLASS(UserProfile, "S.UserProfile", rt::Object)
public:
    using ModulesMap = rt::Dictionary<std::string, rt::Nullable<rt::Bytes>>;

    rt::Nullable<rt::Bytes> UserId;
    std::int32_t CommandSerialNumber = 0;
    rt::Nullable<ModulesMap> ModulesDict = ModulesMap{};
    std::int32_t Version = 0;
    std::int32_t SerializationVersion = 0;
    std::uint32_t SharedLogicVersion = 0;
    FOX_RECORD(UserProfile, FOX_KEY(1, UserId), FOX_KEY(2, CommandSerialNumber), FOX_KEY(3, ModulesDict),
               FOX_KEY(4, Version), FOX_KEY(5, SerializationVersion), FOX_KEY(6, SharedLogicVersion))
};

}  // namespace fox::S
