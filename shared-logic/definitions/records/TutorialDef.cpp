/*
 * Generates the record codec for TutorialDef in this one source file.
 */
#include "shared-logic/definitions/records/TutorialDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::TutorialDef)
