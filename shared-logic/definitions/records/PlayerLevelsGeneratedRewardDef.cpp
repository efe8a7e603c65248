/*
 * Expands the record codec for PlayerLevelsGeneratedRewardDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::PlayerLevelsGeneratedRewardDef)
