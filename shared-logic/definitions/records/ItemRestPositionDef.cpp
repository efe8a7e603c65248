/*
 * Expands the record codec for ItemRestPositionDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemRestPositionDef)
