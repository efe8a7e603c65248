/*
 * Expands the codec macro for ItemCompatibleGroupsDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemCompatibleGroupsDef)
