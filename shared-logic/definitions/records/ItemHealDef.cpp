/*
 * Expands the codec macro for ItemHealDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemHealDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::protocol::ItemHealDef)
