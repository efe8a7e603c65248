/*
 * Expands the codec macro for ItemCasePoolDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCasePoolDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCasePoolDef)
