/*
 * Expands the codec macro for ItemDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::protocol::ItemDef)
