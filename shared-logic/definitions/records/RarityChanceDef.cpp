/*
 * Expands the record codec for RarityChanceDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/RarityChanceDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::RarityChanceDef)
