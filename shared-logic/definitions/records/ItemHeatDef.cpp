/*
 * Expands the codec macro for ItemHeatDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemHeatDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemHeatDef)
