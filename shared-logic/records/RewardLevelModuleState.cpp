/*
 * Supplies the record codec for the two level counters, both zero by default.
 */
#include "shared-logic/records/RewardLevelModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::RewardLevelModuleState)
