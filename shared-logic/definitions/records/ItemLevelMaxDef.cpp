/*
 * Expands the codec macro for ItemLevelMaxDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemLevelMaxDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemLevelMaxDef)
