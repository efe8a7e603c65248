/*
 * Defines the codec for ClearServerMessagesInbox, a record without any keys.
 */
#include "backend/records/ClearServerMessagesInbox.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ClearServerMessagesInbox)
