#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Clears the inbox (no fields).
class ClearServerMessagesInbox : public rt::Object {
    FOX_CLASS(ClearServerMessagesInbox, "S.ClearServerMessagesInbox", rt::Object)
public:
    FOX_RECORD(ClearServerMessagesInbox)
};

}  // namespace fox::S
