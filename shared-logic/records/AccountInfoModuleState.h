#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/NicknameChangedReason.h"
#include "tsl/ordered_set.h"

namespace fox::shared {

// The player's account: nickname, avatar and how the nickname was ever set (in the order first set).
class AccountInfoModuleState : public rt::Object {
    FOX_CLASS(AccountInfoModuleState, "CorvidLib.SharedLogic.Modules.AccountInfoModuleState", rt::Object)
public:
    using ReasonSet = tsl::ordered_set<NicknameChangedReason>;

    rt::Nullable<std::string> Username;
    std::int32_t IAPCount = 0;
    std::int32_t AvatarId = 0;
    rt::Nullable<ReasonSet> NicknameChangedReasons;
    FOX_RECORD(AccountInfoModuleState, FOX_KEY(0, Username), FOX_KEY(1, IAPCount), FOX_KEY(2, AvatarId),
               FOX_KEY(3, NicknameChangedReasons))
};

}  // namespace fox::shared
