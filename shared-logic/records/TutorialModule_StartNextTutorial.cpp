/*
 * Supplies the codec for a command that has no fields.
 */
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::TutorialModule_StartNextTutorial)
