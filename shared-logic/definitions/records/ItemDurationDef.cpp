/*
 * Expands the codec macro for ItemDurationDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemDurationDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::protocol::ItemDurationDef)
