/*
 * Expands the codec macro for ItemMaterialDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemMaterialDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemMaterialDef)
