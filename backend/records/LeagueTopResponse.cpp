/*
 * Defines the codec for LeagueTopResponse, the record paired by name with LeagueTopRequest.
 */
#include "backend/records/LeagueTopResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueTopResponse)
