#include "shared-logic/records/ChallengeEvent.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ChallengeEvent)
