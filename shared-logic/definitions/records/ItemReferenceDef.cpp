/*
 * Expands the record codec for ItemReferenceDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemReferenceDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemReferenceDef)
