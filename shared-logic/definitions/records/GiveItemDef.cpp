/*
 * Expands the codec macro for GiveItemDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/GiveItemDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::GiveItemDef)
