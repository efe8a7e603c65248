/*
 * Expands the record codec for ItemPrefabDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemPrefabDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemPrefabDef)
