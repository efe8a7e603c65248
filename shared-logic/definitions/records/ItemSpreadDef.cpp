/*
 * Expands the record codec for ItemSpreadDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemSpreadDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemSpreadDef)
