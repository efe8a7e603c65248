/*
 * Expands the codec macro for ItemLevelLockDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemLevelLockDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemLevelLockDef)
