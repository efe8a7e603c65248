/*
 * Expands the record codec for ItemReloadDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemReloadDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemReloadDef)
