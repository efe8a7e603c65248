/*
 * Expands the codec macro for AdRewardDef by its full name.
 */
#include "shared-logic/definitions/records/AdRewardDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::AdRewardDef)
