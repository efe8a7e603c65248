/*
 * Expands the codec macro for ItemCaseDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCaseDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCaseDef)
