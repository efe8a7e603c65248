/*
 * Expands the codec macro for ItemGlowDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemGlowDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemGlowDef)
