/*
 * Expands the codec macro for ItemDamageDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemDamageDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemDamageDef)
