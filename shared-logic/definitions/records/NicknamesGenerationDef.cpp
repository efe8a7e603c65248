/*
 * Expands the record codec for NicknamesGenerationDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::NicknamesGenerationDef)
