/*
 * Expands the codec macro for ChallengeState in its own source file.
 */
#include "shared-logic/records/ChallengeState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ChallengeState)
