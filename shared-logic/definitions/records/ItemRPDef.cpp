/*
 * Expands the record codec for ItemRPDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemRPDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemRPDef)
