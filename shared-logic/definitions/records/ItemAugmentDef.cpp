/*
 * Expands the codec macro for ItemAugmentDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemAugmentDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemAugmentDef)
