/*
 * Expands the codec macro for ItemAimingDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemAimingDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemAimingDef)
