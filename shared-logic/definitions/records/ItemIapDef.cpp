/*
 * Expands the codec macro for ItemIapDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemIapDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemIapDef)
