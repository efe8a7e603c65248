/*
 * Expands the record codec for ItemRecoilDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemRecoilDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemRecoilDef)
