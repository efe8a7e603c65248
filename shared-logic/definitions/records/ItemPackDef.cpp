/*
 * Expands the record codec for ItemPackDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemPackDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemPackDef)
