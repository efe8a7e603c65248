/*
 * Expands the record codec for ItemShootDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemShootDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemShootDef)
