/*
 * Expands the codec macro for ItemLevelLimitDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemLevelLimitDef)
