/*
 * Generates the inbox list's codec: two positions, 0 unused.
 */
#include "backend/records/ServerMessagesInbox.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ServerMessagesInbox)
