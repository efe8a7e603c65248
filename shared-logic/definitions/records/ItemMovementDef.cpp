/*
 * Expands the codec macro for ItemMovementDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemMovementDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemMovementDef)
