/*
 * Defines the codec for GetServerMessagesInbox, whose keys run from 1 to 5.
 */
#include "backend/records/GetServerMessagesInbox.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::GetServerMessagesInbox)
