/*
 * Expands the codec macro for ItemGrenadeDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemGrenadeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemGrenadeDef)
