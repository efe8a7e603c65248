/*
 * Expands the codec macro for DefaultItemDef here, outside its declaring header.
 */
#include "shared-logic/definitions/records/DefaultItemDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::DefaultItemDef)
