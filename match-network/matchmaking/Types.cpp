// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/matchmaking/IFirstExperienceFactorProvider.h"
#include "match-network/matchmaking/MatchmakingSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::IFirstExperienceFactorProvider)
FOX_TYPE(fox::matchnet::StopConnectingSignal)
