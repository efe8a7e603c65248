/*
 * Expands the codec macro for ChallengeModuleState, separately from its declaration.
 */
#include "shared-logic/records/ChallengeModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ChallengeModuleState)
