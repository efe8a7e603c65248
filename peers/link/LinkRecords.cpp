// The codecs of the records the peers send each other.

#include "peers/link/MatchReport.h"
#include "peers/link/MatchReportParticipant.h"
#include "peers/link/PlayerLoadout.h"
#include "peers/link/PlayerLoadouts.h"
#include "peers/link/PlayerLoadoutsRequest.h"
#include "peers/link/RoomSessionRequest.h"
#include "platform/codec/RecordCodec.h"

// One line per record gives it its codec, whatever header declares it; PeerEnvelope has its line
// at the end of its own source, next to the methods that serialize it.
FOX_RECORD_CODEC(fox::peers::link::MatchReport)
FOX_RECORD_CODEC(fox::peers::link::MatchReportParticipant)
FOX_RECORD_CODEC(fox::peers::link::PlayerLoadout)
FOX_RECORD_CODEC(fox::peers::link::PlayerLoadouts)
FOX_RECORD_CODEC(fox::peers::link::PlayerLoadoutsRequest)
FOX_RECORD_CODEC(fox::peers::link::RoomSessionRequest)
