#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/NicknameChangedReason.h"

namespace fox::S {

// Sets the player's nickname and records how it was chosen.
class AccountInfoModule_SetUsername : public rt::Object {
    FOX_CLASS(AccountInfoModule_SetUsername, "S.AccountInfoModule_SetUsername", rt::Object)
public:
    rt::Nullable<std::string> username;
    shared::NicknameChangedReason reason = shared::NicknameChangedReason::Generated;
    FOX_RECORD(AccountInfoModule_SetUsername, FOX_KEY(1, username), FOX_KEY(2, reason))
};

}  // namespace fox::S
