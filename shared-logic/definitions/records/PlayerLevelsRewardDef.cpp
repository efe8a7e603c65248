/*
 * Expands the record codec for PlayerLevelsRewardDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::PlayerLevelsRewardDef)
