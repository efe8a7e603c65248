/*
 * Expands the codec macro for ItemEquipmentDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemEquipmentDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemEquipmentDef)
