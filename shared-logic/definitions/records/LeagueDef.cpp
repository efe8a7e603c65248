/*
 * Expands the record codec for LeagueDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/LeagueDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::LeagueDef)
