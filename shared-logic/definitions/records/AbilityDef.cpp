/*
 * Expands the codec macro for AbilityDef, outside any namespace.
 */
#include "shared-logic/definitions/records/AbilityDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::AbilityDef)
