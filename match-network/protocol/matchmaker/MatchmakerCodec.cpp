// The closed registry of the records that a matchmaker connection may carry.

#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

namespace fox::matchnet::matchmaker {

// Built on the first call; the language makes other threads wait for the initializer, so none sees
// a half-filled registry. The object is never deleted, which keeps it usable while other statics
// are being destroyed.
MatchmakerMessageSerializer& MatchmakerMessageSerializer::Instance() {
    static MatchmakerMessageSerializer* serializer = [] {
        auto* s = new MatchmakerMessageSerializer();
        for (const char* name :
             {"MatchmakerMessage", "MatchmakerRequest", "IMatch", "MatchingStats", "ServerStats", "StubMatch",
              "StubMatchingStats", "FGMatchmakerRequest", "MatchmakerMatch", "MatchmakerMatchStats"})
            s->RegisterKnownType(name);
        s->RegisterMessage<ClientHostMatchAccepted>();
        s->RegisterMessage<ServerClientKick>();
        s->RegisterMessage<ServerCurrentStats>();
        // Generic messages are registered per closed type, four for each set of request, match and
        // statistics types. The FGMatchmakerRequest set comes first and the stub set after it; the
        // three messages above have no type parameters and serve both. A further set needs its own
        // four lines.
        s->RegisterMessage<ClientMatchmakerRegister<FGMatchmakerRequest>>();
        s->RegisterMessage<ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch>>();
        s->RegisterMessage<ServerJoinMatch<FGMatchmakerRequest, MatchmakerMatch>>();
        s->RegisterMessage<ServerMatchingStatus<MatchmakerMatchStats>>();
        s->RegisterMessage<ClientMatchmakerRegister<MatchmakerRequest>>();
        s->RegisterMessage<ServerHostMatch<MatchmakerRequest, StubMatch>>();
        s->RegisterMessage<ServerJoinMatch<MatchmakerRequest, StubMatch>>();
        s->RegisterMessage<ServerMatchingStatus<StubMatchingStats>>();
        return s;
    }();
    return *serializer;
}

}  // namespace fox::matchnet::matchmaker
