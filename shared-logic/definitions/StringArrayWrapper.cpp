/*
 * Expands the record codec macro for StringArrayWrapper in this unit.
 */
#include "shared-logic/definitions/StringArrayWrapper.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::StringArrayWrapper)
