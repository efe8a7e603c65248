/*
 * Expands the record codec for ItemNameDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemNameDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemNameDef)
