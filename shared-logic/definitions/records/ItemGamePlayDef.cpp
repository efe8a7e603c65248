/*
 * Expands the codec macro for ItemGamePlayDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemGamePlayDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemGamePlayDef)
