/*
 * Expands the record codec for ItemShopGroupDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemShopGroupDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemShopGroupDef)
