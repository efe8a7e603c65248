/*
 * Generates the writer, reader and JSON dump of the add-progress command and its event.
 */
#include "shared-logic/records/ChallengesModule_AddProgress.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ChallengesModule_AddProgress)
