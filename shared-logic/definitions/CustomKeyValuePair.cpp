/*
 * Provides the record codec of the pair in one translation unit.
 */
#include "shared-logic/definitions/CustomKeyValuePair.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::CustomKeyValuePair)
