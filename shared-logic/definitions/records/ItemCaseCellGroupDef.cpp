/*
 * Expands the codec macro for ItemCaseCellGroupDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCaseCellGroupDef)
