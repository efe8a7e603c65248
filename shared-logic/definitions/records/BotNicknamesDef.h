/*
 * Defines a record that holds one nickname, so a set of names takes one record for each.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class BotNicknamesDef : public rt::Object {
    FOX_CLASS(BotNicknamesDef, "CorvidLib.SharedLogic.BotNicknamesDef", rt::Object)
public:
    rt::Nullable<std::string> Nickname;
    FOX_RECORD(BotNicknamesDef, FOX_KEY(0, Nickname))
};

}  // namespace fox::shared
