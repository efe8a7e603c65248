/*
 * Expands the codec macro for ItemCooldownDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCooldownDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCooldownDef)
