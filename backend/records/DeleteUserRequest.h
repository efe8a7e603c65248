#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Deletion of the player (no fields).
class DeleteUserRequest : public rt::Object {
    FOX_CLASS(DeleteUserRequest, "S.DeleteUserRequest", rt::Object)
public:
    FOX_RECORD(DeleteUserRequest)
};

}  // namespace fox::S
