/*
 * Defines the codec for LeagueRegisterRequest, a player identifier and two strings.
 */
#include "backend/records/LeagueRegisterRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueRegisterRequest)
