/*
 * Expands the codec macro for ItemCurrencyDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCurrencyDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCurrencyDef)
