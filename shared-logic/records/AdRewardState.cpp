/*
 * Expands the codec macro for AdRewardState, apart from the record's declaration.
 */
#include "shared-logic/records/AdRewardState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::AdRewardState)
