/*
 * Expands the codec macro for IsCaseItemDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/IsCaseItemDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::IsCaseItemDef)
