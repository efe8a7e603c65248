/*
 * Expands the record codec for ItemRarityDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemRarityDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemRarityDef)
