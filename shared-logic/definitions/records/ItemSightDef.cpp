/*
 * Expands the record codec for ItemSightDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemSightDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemSightDef)
