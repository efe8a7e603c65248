/*
 * Expands the codec macro for ItemMaxLevelDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemMaxLevelDef)
