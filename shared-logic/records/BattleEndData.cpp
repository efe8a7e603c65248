/*
 * Expands the codec macro for BattleEndData, keeping RecordCodec.h out of its header.
 */
#include "shared-logic/records/BattleEndData.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::BattleEndData)
