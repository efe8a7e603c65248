/*
 * Expands the codec macro for ItemIconDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemIconDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemIconDef)
