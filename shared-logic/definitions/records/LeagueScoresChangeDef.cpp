/*
 * Expands the record codec for LeagueScoresChangeDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::LeagueScoresChangeDef)
