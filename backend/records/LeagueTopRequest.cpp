/*
 * Defines the codec for LeagueTopRequest, a player identifier and an amount.
 */
#include "backend/records/LeagueTopRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueTopRequest)
