/*
 * Generates the writer, reader and JSON dump of the league state.
 */
#include "shared-logic/records/LeagueModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::LeagueModuleState)
