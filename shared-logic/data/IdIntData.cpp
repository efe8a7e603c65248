/*
 * Places the record codec for the integer id in one source file.
 */
#include "shared-logic/data/IdIntData.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::protocol::IdIntData)
