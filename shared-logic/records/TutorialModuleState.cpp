/*
 * Supplies the codec for the current tutorial id and the completed list.
 */
#include "shared-logic/records/TutorialModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::TutorialModuleState)
