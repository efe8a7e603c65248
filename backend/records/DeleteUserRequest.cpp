/*
 * Defines the codec for DeleteUserRequest, which carries no fields of its own.
 */
#include "backend/records/DeleteUserRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::DeleteUserRequest)
