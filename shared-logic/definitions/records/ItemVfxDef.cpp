/*
 * Expands the record codec for ItemVfxDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemVfxDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemVfxDef)
