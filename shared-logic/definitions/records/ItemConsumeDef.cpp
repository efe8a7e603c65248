/*
 * Expands the codec macro for ItemConsumeDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemConsumeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemConsumeDef)
