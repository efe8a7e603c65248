#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Fetches the inbox; the client sends every field at its zero value.
class GetServerMessagesInbox : public rt::Object {
    FOX_CLASS(GetServerMessagesInbox, "S.GetServerMessagesInbox", rt::Object)
public:
    bool GetBroadcasts = false;
    std::int64_t LastSeenBroadcastSerialId = 0;
    rt::Nullable<std::string> SystemLanguage;
    std::int32_t Sequence = 0;
    std::int64_t StateBirthday = 0;
    FOX_RECORD(GetServerMessagesInbox, FOX_KEY(1, GetBroadcasts), FOX_KEY(2, LastSeenBroadcastSerialId),
               FOX_KEY(3, SystemLanguage), FOX_KEY(4, Sequence), FOX_KEY(5, StateBirthday))
};

}  // namespace fox::S
