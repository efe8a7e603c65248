/*
 * Expands the codec macro for DefaultEquipmentDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::DefaultEquipmentDef)
