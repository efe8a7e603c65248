/*
 * Generates the writer, reader and JSON dump of one contract and its progress.
 */
#include "shared-logic/records/Contract.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::Contract)
