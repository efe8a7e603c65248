/*
 * Expands the record codec for ItemSoundDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemSoundDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemSoundDef)
