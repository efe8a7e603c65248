/*
 * Expands the codec macro for ItemMeleeDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemMeleeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemMeleeDef)
