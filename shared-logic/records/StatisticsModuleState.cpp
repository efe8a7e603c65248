/*
 * Supplies the codec for the match statistics, keys 0 to 8.
 */
#include "shared-logic/records/StatisticsModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::StatisticsModuleState)
