// The codecs of the records the peers send each other.

#include "peers/link/MatchReport.h"
#include "peers/link/MatchReportParticipant.h"
#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::peers::link::MatchReport)
FOX_RECORD_CODEC(fox::peers::link::MatchReportParticipant)
