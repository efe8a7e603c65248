/*
 * Generates the writer, reader and JSON dump of the random-advance command, which has no fields.
 */
#include "shared-logic/records/RandomModule_Random.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::RandomModule_Random)
