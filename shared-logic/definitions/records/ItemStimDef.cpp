/*
 * Holds only the record codec macro line for the stim definition.
 */
#include "shared-logic/definitions/records/ItemStimDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::protocol::ItemStimDef)
