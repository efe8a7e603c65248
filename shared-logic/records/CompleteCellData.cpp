/*
 * Generates the writer, reader and JSON dump of one case cell, prices included.
 */
#include "shared-logic/records/CompleteCellData.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::CompleteCellData)
